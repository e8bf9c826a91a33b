/*
 * Converts dialog-template units to pixels with a fixed factor per axis, rounded to the nearest
 * pixel, and places widgets at the converted rectangles, letting short controls grow around their
 * vertical centre.
 */
#include "window/DialogUnits.h"

#include <QWidget>
#include <cmath>

namespace lumvane {
namespace {

int X(int units) { return static_cast<int>(std::lround(units * 1.5)); }
int Y(int units) { return static_cast<int>(std::lround(units * 1.625)); }

}  // namespace

QSize DialogUnitsToPixels(QSize units) { return {X(units.width()), Y(units.height())}; }

QRect DialogUnitsToPixels(const QRect& units) {
  const QPoint topLeft(X(units.left()), Y(units.top()));
  // Both corners are converted, not the size, so controls that touch in units still touch in
  // pixels. Example: {7,7,62,14} gives x 11..103 (lround(10.5)=11, lround(103.5)=104, minus 1) and
  // y 11..33.
  const QPoint bottomRight(X(units.left() + units.width()), Y(units.top() + units.height()));
  return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void PlaceControl(QWidget* widget, const QRect& units) {
  QRect rect = DialogUnitsToPixels(units);
  const int needed = widget->sizeHint().height();
  // Only controls at most 16 units tall may grow, so the group box and the table keep the
  // template's height.
  if (needed > rect.height() && units.height() <= 16) {
    const int centre = rect.center().y();
    rect.setTop(centre - needed / 2);
    rect.setHeight(needed);
  }
  widget->setGeometry(rect);
}

}  // namespace lumvane
