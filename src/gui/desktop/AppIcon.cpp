/*
 * Paints the program's icon onto a transparent image of any requested size: a rounded gradient
 * tile under two tilted white photo cards. Everything is drawn in fixed 256-unit coordinates, and
 * one painter scale maps them to the target size. The QIcon gathers one pixmap per size in
 * AppIconSizes, so the platform can pick the nearest one.
 */
#include "desktop/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lumvane {
namespace {

// Drawn on a 256 × 256 canvas and scaled by the painter.
constexpr qreal kCanvas = 256;

// Draws one photo card rotated by `angle` degrees about the frame's centre. Save and restore keep
// the translation and rotation from leaking into later drawing. With `withScene` the inner view
// gets a sun and hills; otherwise it is a plain orange fill.
void DrawPhoto(QPainter& painter, const QRectF& frame, qreal angle, bool withScene) {
  painter.save();
  painter.translate(frame.center());
  painter.rotate(angle);
  const QRectF box(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255));
  painter.drawRoundedRect(box, 10, 10);
  // The white margin is 14 units on three sides and 34 at the bottom, which leaves a wider blank
  // strip under the view.
  const QRectF view = box.adjusted(14, 14, -14, -34);
  painter.setBrush(withScene ? QColor(120, 196, 214) : QColor(242, 178, 92));
  painter.drawRect(view);
  if (withScene) {
    painter.setBrush(QColor(255, 214, 102));
    painter.drawEllipse(QPointF(view.right() - 26, view.top() + 24), 13, 13);
    QPainterPath hills;
    hills.moveTo(view.bottomLeft());
    hills.lineTo(view.left() + view.width() * 0.35, view.top() + view.height() * 0.45);
    hills.lineTo(view.left() + view.width() * 0.6, view.bottom() - view.height() * 0.25);
    hills.lineTo(view.left() + view.width() * 0.75, view.top() + view.height() * 0.6);
    hills.lineTo(view.bottomRight());
    hills.closeSubpath();
    painter.setBrush(QColor(31, 92, 84));
    painter.drawPath(hills);
  }
  painter.restore();
}

}  // namespace

QList<int> AppIconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256}; }

QImage LumvaneIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Example: size 16 scales by 16/256 = 0.0625, so the 240-unit tile comes out 15 pixels wide.
  painter.scale(size / kCanvas, size / kCanvas);

  QLinearGradient tile(0, 0, kCanvas, kCanvas);
  tile.setColorAt(0.0, QColor(27, 94, 124));
  tile.setColorAt(1.0, QColor(31, 42, 88));
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);

  // Drawn back to front: the plain card goes first, so the scenic card drawn second overlaps it.
  DrawPhoto(painter, QRectF(88, 48, 128, 136), 10, false);
  DrawPhoto(painter, QRectF(42, 76, 136, 140), -6, true);
  return image;
}

QIcon LumvaneIcon() {
  QIcon icon;
  for (int size : AppIconSizes()) icon.addPixmap(QPixmap::fromImage(LumvaneIconImage(size)));
  return icon;
}

}  // namespace lumvane
