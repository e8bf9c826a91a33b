/*
 * Provides a frameless tool-tip window, owned by a GridWidget, that paints a cell's whole text
 * over the cell when the cell is too narrow to show it. Show places it in global coordinates and
 * records a hover rectangle. Moving out of that rectangle, leaving the window, or pressing a
 * button hides it. Every press, release and double-click, and each move outside the hover
 * rectangle, is rebuilt in viewport coordinates and sent to the grid's viewport, so the grid
 * reacts as if the tip were not there. Show does nothing while the tip is visible, so a caller
 * must Hide it before offering another text.
 */
#include "grid/TitleTip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include "grid/GridColors.h"
#include "grid/GridWidget.h"

namespace lumvane {

// It never takes focus or activation, so keys keep going to the grid. Mouse tracking lets moves
// arrive with no button held, so the tip can hide itself.
CTitleTip::CTitleTip(GridWidget* grid)
    : QWidget(grid, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), grid_(grid) {
  setObjectName(QStringLiteral("ZTitleTip"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
}

void CTitleTip::Show(const QRect& titleRect, const QString& text, const QRect& hoverRect, const QFont& font,
                     GridColor textColour, GridColor backColour) {
  // With no focus window the application is inactive, and no tip is shown.
  if (titleRect.isEmpty() || isVisible() || QGuiApplication::focusWindow() == nullptr) {
    return;
  }
  QWidget* view = grid_->viewport();
  const QRect hover = hoverRect.isEmpty() ? titleRect : hoverRect;
  // The hover rectangle is grown by one pixel each way so the cell's own right and bottom edge
  // pixels count as inside it.
  hover_ = QRect(view->mapToGlobal(hover.topLeft()), hover.size() + QSize(1, 1));
  const QString shown = u' ' + text + u' ';
  const int width = QFontMetrics(font).horizontalAdvance(shown);
  // With one space of padding each side: a title rectangle from x 10 to 89 (80 px) and padded text
  // 80 px wide gives 10 + 80 <= 90, so the text fits and no tip appears.
  if (titleRect.left() + width <= titleRect.right() + 1) {
    return;  // the cell shows it all
  }
  shown_ = shown;
  setFont(font);
  QPalette colours = palette();
  // CLR_DEFAULT leaves the palette's own tool-tip colours in place.
  if (backColour != CLR_DEFAULT) colours.setColor(QPalette::ToolTipBase, ToQColor(backColour));
  if (textColour != CLR_DEFAULT) colours.setColor(QPalette::ToolTipText, ToQColor(textColour));
  setPalette(colours);
  setAccessibleName(text);
  // The tip starts at the text rectangle's top-left corner, is as wide as the padded text and as
  // tall as the text rectangle, so it overlays the cell's line exactly.
  setGeometry(QRect(view->mapToGlobal(titleRect.topLeft()), QSize(width, titleRect.height())));
  show();
  raise();
}

void CTitleTip::Hide() {
  if (isVisible()) {
    hide();
  }
}

void CTitleTip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::ToolTipText));
  // Centred as the cell centres its line, so the text does not jump.
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown_);
  painter.setPen(palette().color(QPalette::Dark));
  // The frame is drawn one pixel inside the right and bottom edges so that it stays within the
  // widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CTitleTip::PassOn(QMouseEvent* event, QEvent::Type type) {
  QWidget* view = grid_->viewport();
  const QPointF global = event->globalPosition();
  const QPointF local = view->mapFromGlobal(global);
  // The position is mapped through global coordinates into the viewport, and the button state and
  // modifiers are copied. sendEvent delivers it at once, before this handler returns.
  QMouseEvent passed(type, local, local, global, event->button(), event->buttons(), event->modifiers());
  QCoreApplication::sendEvent(view, &passed);
}

void CTitleTip::mouseMoveEvent(QMouseEvent* event) {
  // Moves inside the hover rectangle are swallowed, so the grid does not see them.
  if (!hover_.contains(event->globalPosition().toPoint())) {
    Hide();
    PassOn(event, QEvent::MouseMove);
  }
}

void CTitleTip::mousePressEvent(QMouseEvent* event) {
  Hide();
  // A quick second press on the tip reaches the grid as a double-click.
  const bool twice = event->button() == Qt::LeftButton && lastPress_.isValid() &&
                     lastPress_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
  if (event->button() == Qt::LeftButton) {
    lastPress_.start();
  }
  PassOn(event, twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
}

void CTitleTip::mouseReleaseEvent(QMouseEvent* event) { PassOn(event, QEvent::MouseButtonRelease); }

void CTitleTip::mouseDoubleClickEvent(QMouseEvent* event) { PassOn(event, QEvent::MouseButtonDblClick); }

void CTitleTip::leaveEvent(QEvent*) { Hide(); }

}  // namespace lumvane
