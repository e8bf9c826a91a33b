#pragma once
// The pop-up that shows a cell's whole text where the cell cuts it off,
// laid exactly over the cell's text. It never takes the focus; presses on
// it go on to the grid.

#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include "table/GridColor.h"

namespace lumvane {

class GridWidget;

class CTitleTip : public QWidget {
  Q_OBJECT

 public:
  explicit CTitleTip(GridWidget* grid);

  // Rectangles in the grid's viewport coordinates. Shows " text " over
  // `titleRect` when it does not fit there; nothing when it fits, when the
  // tip already shows or when no window of the program has the focus.
  void Show(const QRect& titleRect, const QString& text, const QRect& hoverRect, const QFont& font,
            GridColor textColour, GridColor backColour);
  void Hide();
  // Whether a point (global coordinates) is where the pointer may move
  // without hiding the tip.
  bool HoverContains(QPoint global) const { return hover_.contains(global); }
  QString ShownText() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Hands a mouse event on to the grid at the same screen point.
  void PassOn(QMouseEvent* event, QEvent::Type type);

  GridWidget* grid_;
  QRect hover_;
  QString shown_;
  QElapsedTimer lastPress_;
};

}  // namespace lumvane
