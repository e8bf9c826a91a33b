// GridWidget: the mouse. Presses select (a click toggles a row unless
// exclusive clicks are on), drags extend, header presses sort and dividers
// resize; releases notify the owner.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "grid/GridNotify.h"
#include "grid/GridWidget.h"
#include "grid/TitleTip.h"
#include "table/GridCtrl.h"

namespace lumvane {
namespace {

// While a selection drag is held, OnDragSelectTick runs at this interval and scrolls one line per
// axis per tick whenever the pointer is outside the cells.
constexpr int kDragSelectIntervalMs = 25;

}  // namespace

// Only the header-row band counts. It is true within m_nResizeCaptureRange of the cell's right
// edge, or of its left edge except in column 0. With a range of 3 and a cell from x 100 and 50
// wide, x < 103 or x > 146 qualifies.
bool GridWidget::IsOverColumnDivider(QPoint point) const {
  const GridLayout& layout = Layout();
  if (point.y() < 0 || point.y() >= layout.FixedRowsHeight()) {
    return false;
  }
  const CCellID cell = layout.CellFromPoint(point, true);
  QRect rect;
  if (!grid_.IsValid(cell) || !layout.CellRect(cell.row, cell.col, &rect)) {
    return false;
  }
  const int x = point.x();
  return (cell.col > 0 && x < rect.left() + m_nResizeCaptureRange) ||
         x > rect.left() + rect.width() - 1 - m_nResizeCaptureRange;
}

// This is the row counterpart: only the fixed-column band counts, and row 0 has no divider above
// it.
bool GridWidget::IsOverRowDivider(QPoint point) const {
  const GridLayout& layout = Layout();
  if (point.x() < 0 || point.x() >= layout.FixedColumnsWidth()) {
    return false;
  }
  const CCellID cell = layout.CellFromPoint(point, true);
  QRect rect;
  if (!grid_.IsValid(cell) || !layout.CellRect(cell.row, cell.col, &rect)) {
    return false;
  }
  const int y = point.y();
  return (cell.row > 0 && y < rect.top() + m_nResizeCaptureRange) ||
         y > rect.top() + rect.height() - 1 - m_nResizeCaptureRange;
}

// The column left of the divider under `point`: the one under it, or the
// one before when the point is at its left edge; hidden columns stay
// hidden, so the walk goes back over them.
int GridWidget::DividerColumn(QPoint point) const {
  const CCellID cell = CellFromPoint(point, true);
  QPoint origin;
  if (!grid_.IsValid(cell) || !CellOrigin(cell.row, cell.col, &origin)) {
    return -1;
  }
  int col = cell.col;
  // Example: a point 2 px right of column 5's origin with a range of 3 gives column 4, or column 3
  // if column 4 is hidden. The walk stops at column 0 even when that column is hidden.
  if (point.x() - origin.x() < m_nResizeCaptureRange && col > 0) {
    --col;
    while (col > 0 && grid_.GetColumnWidth(col) == 0) --col;
  }
  return col;
}

// Mirrors DividerColumn for rows, walking up past rows of zero height. It returns -1 when the
// point is over no cell.
int GridWidget::DividerRow(QPoint point) const {
  const CCellID cell = CellFromPoint(point, true);
  QPoint origin;
  if (!grid_.IsValid(cell) || !CellOrigin(cell.row, cell.col, &origin)) {
    return -1;
  }
  int row = cell.row;
  if (point.y() - origin.y() < m_nResizeCaptureRange && row > 0) {
    --row;
    while (row > 0 && grid_.GetRowHeight(row) == 0) --row;
  }
  return row;
}

// Records which column or row is being sized and its pixel origin, taken from row 0 or column 0,
// then starts drawing the band. SizingBandPosition and FinishSizing both read these. If there is
// no index or origin, the mode falls back to idle instead.
void GridWidget::StartSizing(QPoint point, bool columns) {
  const int index = columns ? DividerColumn(point) : DividerRow(point);
  QPoint origin;
  if (index < 0 || !(columns ? CellOrigin(0, index, &origin) : CellOrigin(index, 0, &origin))) {
    grid_.SetMouseMode(MOUSE_NOTHING);
    return;
  }
  grid_.SetMouseMode(columns ? MOUSE_SIZING_COL : MOUSE_SIZING_ROW);
  sizingIndex_ = index;
  sizingOrigin_ = columns ? origin.x() : origin.y();
  bandPosition_ = SizingBandPosition(point);
  viewport()->update();
}

// The pointer is held right of the column's origin (below the row's), so a
// drag can never take a column below one pixel.
int GridWidget::SizingBandPosition(QPoint point) const {
  const bool columns = grid_.GetMouseMode() == MOUSE_SIZING_COL;
  const int pos = columns ? point.x() : point.y();
  const int reach =
      columns ? viewport()->width() - Layout().FixedColumnsWidth() : viewport()->height() - Layout().FixedRowsHeight();
  // Example: origin 200, viewport 800 wide and fixed columns 50 wide keep the band within [201,
  // 951].
  return std::clamp(pos, sizingOrigin_ + 1, sizingOrigin_ + std::max(reach, 1) + 1);
}

void GridWidget::FinishSizing(QPoint point, bool columns) {
  const int band = SizingBandPosition(point);
  bandPosition_ = -1;
  // A release at the press point (no drag) or at (0, 0) leaves the size alone but still hides the
  // band. Otherwise an origin of 200 and a band at 260 give a width of 60.
  if (point != clickDownPoint_ && point != QPoint(0, 0)) {
    const int size = std::max(band - sizingOrigin_, 1);
    if (columns) {
      grid_.SetColumnWidth(sizingIndex_, size);
    } else {
      grid_.SetRowHeight(sizingIndex_, size);
    }
    UpdateScrollBars();
  }
  sizingIndex_ = -1;
  viewport()->update();
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  HideTitleTip();
  // Only the left button acts here. The right button is handled in mouseReleaseEvent.
  if (event->button() != Qt::LeftButton) {
    return;  // the right button acts on release
  }
  setFocus(Qt::MouseFocusReason);
  const QPoint point = event->position().toPoint();
  leftDown_ = true;
  clickDownPoint_ = point;
  lastMousePoint_ = point;
  // cellClickDown_ is kept even when invalid; mouseReleaseEvent checks it before emitting Command.
  cellClickDown_ = CellFromPoint(point, true);
  const CCellID cell = cellClickDown_;
  if (!grid_.IsValid(cell)) {
    return;
  }
  // Ticking albums one click at a time: every click adds to the selection
  // as a Ctrl-click would, unless single clicks are exclusive.
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) || !(grid_.m_bExclusiveClick && grid_.GetRowMode());
  // Shift keeps an existing anchor (or takes the focus cell when there is none) so the range grows
  // from it; any other press makes the pressed cell the anchor.
  if (event->modifiers() & Qt::ShiftModifier) {
    if (!grid_.IsValid(grid_.GetAnchorCell())) grid_.SetAnchorCell(grid_.GetFocusCell());
  } else {
    grid_.SetAnchorCell(cell);
  }
  const bool inText = CellTextRect(cell.row, cell.col).contains(point);
  const bool fixed = cell.row < grid_.GetFixedRowCount() || cell.col < grid_.GetFixedColumnCount();

  // A press on the text of the focus cell, when that cell is editable, only prepares an edit. A
  // release then does nothing, and a drag past the threshold starts a selection drag.
  if (cell == grid_.GetFocusCell() && !ctrl && inText && grid_.IsCellEditable(cell.row, cell.col)) {
    grid_.SetMouseMode(MOUSE_PREPARE_EDIT);
    return;
  }
  MouseMode mode = grid_.GetMouseMode();
  // Pressing a cell that is already selected either deselects its row or cell span (for a toggle)
  // and stops, or, with drag selection on, waits as a prepared drag. A move then starts the drag,
  // and a release clears the selection.
  if (grid_.IsCellSelected(cell.row, cell.col)) {
    grid_.SetFocusCell(cell.row, cell.col);
    if (ctrl) {
      if (grid_.GetRowMode()) {
        grid_.SelectRowSpan(false, cell);
      } else {
        grid_.SelectCellSpan(false, cell);
      }
      return;
    }
    if (grid_.m_bDragSelection) {
      grid_.SetMouseMode(MOUSE_PREPARE_DRAG);
    }
  } else if (mode != MOUSE_OVER_COL_DIVIDE && mode != MOUSE_OVER_ROW_DIVIDE) {
    if (fixed) {
      grid_.SetFocusCell(-1, -1);
    } else {
      grid_.SetFocusCell(cell.row, cell.col);
    }
  }
  mode = grid_.GetMouseMode();
  // From idle, the divider test is repeated at the press point, so a press on a divider starts
  // sizing even without an earlier hover move.
  if (mode == MOUSE_NOTHING) {
    if (m_bAllowColumnResize && IsOverColumnDivider(point)) {
      viewport()->setCursor(Qt::SplitHCursor);
      mode = MOUSE_OVER_COL_DIVIDE;
    } else if (m_bAllowRowResize && IsOverRowDivider(point)) {
      viewport()->setCursor(Qt::SplitVCursor);
      mode = MOUSE_OVER_ROW_DIVIDE;
    }
    grid_.SetMouseMode(mode);
  }
  if (mode == MOUSE_OVER_COL_DIVIDE || mode == MOUSE_OVER_ROW_DIVIDE) {
    StartSizing(point, mode == MOUSE_OVER_COL_DIVIDE);
    return;
  }
  if (mode == MOUSE_PREPARE_DRAG) {
    return;
  }
  // The changing notice comes before any selection change. The previous selection is snapshotted
  // only for toggle clicks; a plain click starts from a cleared snapshot.
  Notify(LVN_ITEMCHANGING, cell);
  grid_.ClearSelectionSnapshot();
  if (ctrl) {
    grid_.SnapshotSelection();
  }
  // A header-row press sorts under a wait cursor. A fixed-column press selects rows only when
  // m_bFixedColumnSelection is set. A body press starts cell or row selection and the timer that
  // follows the pointer outside the view.
  if (cell.row < grid_.GetFixedRowCount()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_.OnHeaderClick(cell);
    QApplication::restoreOverrideCursor();
  } else if (cell.col < grid_.GetFixedColumnCount()) {
    if (grid_.m_bFixedColumnSelection) {
      grid_.SetMouseMode(cell.row < grid_.GetFixedRowCount() ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW);
      grid_.ExtendSelection(cell);
    }
  } else {
    grid_.SetMouseMode(grid_.GetRowMode() ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS);
    grid_.ExtendSelection(cell);
    dragSelectTimer_.start(kDragSelectIntervalMs, this);
  }
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const MouseMode mode = grid_.GetMouseMode();
  // The last pointer position is stored before the outside check, so the drag-select timer sees
  // where the pointer went.
  lastMousePoint_ = point;
  if (!viewport()->rect().contains(point) && mode != MOUSE_DRAGGING) {
    return;  // the drag-select timer follows a pointer outside
  }
  if (tip_->isVisible() && !tip_->HoverContains(viewport()->mapToGlobal(point))) {
    HideTitleTip();
  }
  // While the left button is held in an active mode, a move extends the selection, moves the
  // sizing band, or may start a drag; none of the hover handling below runs.
  if (leftDown_ && mode != MOUSE_NOTHING && grid_.IsValid(cellClickDown_)) {
    switch (mode) {
      case MOUSE_SELECT_COL:
      case MOUSE_SELECT_ROW:
      case MOUSE_SELECT_CELLS: {
        const CCellID cell = CellFromPoint(point, true);
        if (grid_.IsValid(cell) && cell != grid_.GetFocusCell()) {
          grid_.ExtendSelection(cell);
          grid_.SetFocusCell(cell.row, cell.col);
        }
        break;
      }
      case MOUSE_SIZING_COL:
      case MOUSE_SIZING_ROW:
        bandPosition_ = SizingBandPosition(point);
        viewport()->update();
        break;
      case MOUSE_PREPARE_EDIT:
      case MOUSE_PREPARE_DRAG:
        // A press that wobbles by a pixel is still a click.
        if ((point - clickDownPoint_).manhattanLength() >= QApplication::startDragDistance()) {
          grid_.SetMouseMode(MOUSE_PREPARE_DRAG);
          BeginSelectionDrag();
        }
        break;
      default:
        break;
    }
    return;
  }
  // When no button is held, the cursor and mode track the dividers, and a title tip is offered
  // only when idle and when tips are on.
  if (m_bAllowColumnResize && IsOverColumnDivider(point)) {
    viewport()->setCursor(Qt::SplitHCursor);
    grid_.SetMouseMode(MOUSE_OVER_COL_DIVIDE);
  } else if (m_bAllowRowResize && IsOverRowDivider(point)) {
    viewport()->setCursor(Qt::SplitVCursor);
    grid_.SetMouseMode(MOUSE_OVER_ROW_DIVIDE);
  } else if (mode != MOUSE_NOTHING) {
    viewport()->unsetCursor();
    grid_.SetMouseMode(MOUSE_NOTHING);
  }
  if (grid_.GetMouseMode() == MOUSE_NOTHING && m_bTitleTips) {
    OfferTitleTip(point);
  }
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    OnRightButtonUp(point);
    return;
  }
  if (event->button() != Qt::LeftButton) {
    return;
  }
  leftDown_ = false;
  // The timer stops on every left release, whatever the mode.
  dragSelectTimer_.stop();
  switch (grid_.GetMouseMode()) {
    case MOUSE_PREPARE_EDIT:
      break;  // the album table is never edited in place
    case MOUSE_PREPARE_DRAG:
      // A click on a selected row without moving: the selection goes.
      Notify(NM_CLICK, cellClickDown_);
      Notify(LVN_ITEMCHANGING, grid_.GetFocusCell());
      grid_.ClearSelection();
      Notify(LVN_ITEMCHANGED, grid_.GetFocusCell());
      break;
    case MOUSE_SIZING_COL:
      FinishSizing(point, true);
      break;
    case MOUSE_SIZING_ROW:
      FinishSizing(point, false);
      break;
    default:
      // This closes the changing notice sent at the press, then reports the click on the pressed
      // cell.
      Notify(LVN_ITEMCHANGED, grid_.GetFocusCell());
      Notify(NM_CLICK, cellClickDown_);
      break;
  }
  // Every left release returns to idle, and Command fires only when the press was on a valid cell.
  grid_.SetMouseMode(MOUSE_NOTHING);
  viewport()->unsetCursor();
  if (grid_.IsValid(cellClickDown_)) {
    Q_EMIT Command();
  }
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  const QPoint point = event->position().toPoint();
  // The press state is refreshed as a press would refresh it. The mode set below stays until the
  // release that follows resets it.
  leftDown_ = true;
  clickDownPoint_ = point;
  MouseMode mode = grid_.GetMouseMode();
  // The release of the first click put the mode back to idle; the pointer
  // has not left the divider since.
  if (mode == MOUSE_NOTHING && m_bAllowColumnResize && IsOverColumnDivider(point)) {
    mode = MOUSE_OVER_COL_DIVIDE;
  } else if (mode == MOUSE_NOTHING && m_bAllowRowResize && IsOverRowDivider(point)) {
    mode = MOUSE_OVER_ROW_DIVIDE;
  }
  if (mode == MOUSE_OVER_COL_DIVIDE) {
    grid_.SetMouseMode(mode);
    const int col = DividerColumn(point);
    if (col >= 0) {
      // Double-clicking a divider fits the column left of it in the grid's fit style, then updates
      // the scroll ranges for the new width.
      grid_.FitColumn(col, grid_.m_nFitStyle, true);
      UpdateScrollBars();
      viewport()->update();
    }
  } else if (mode == MOUSE_OVER_ROW_DIVIDE) {
    grid_.SetMouseMode(mode);
    const int row = DividerRow(point);
    if (row >= 0) {
      grid_.FitRow(row, true);
      UpdateScrollBars();
      viewport()->update();
    }
  } else if (mode == MOUSE_NOTHING) {
    // A double-click in idle mode on a cell is reported only as NM_DBLCLK; selection is left
    // alone.
    const CCellID cell = CellFromPoint(point, true);
    if (grid_.IsValid(cell)) {
      Notify(NM_DBLCLK, cell);
    }
  }
}

void GridWidget::OnRightButtonUp(QPoint point) {
  const CCellID cell = CellFromPoint(point, true);
  if (!grid_.IsValid(cell)) {
    // A right click outside the cells is still reported, with a default cell.
    Notify(NM_RCLICK, CCellID());
    return;
  }
  // The focus follows the pointer; the ticks stay as they are.
  grid_.SetFocusCell(-1, -1);
  // The focus is clamped into the body: with one fixed row, a right click on header cell (0, 3)
  // focuses (1, 3).
  grid_.SetFocusCell(std::max(cell.row, grid_.GetFixedRowCount()), std::max(cell.col, grid_.GetFixedColumnCount()));
  Notify(NM_RCLICK, cell);
}

void GridWidget::timerEvent(QTimerEvent* event) {
  // Timers other than the drag-select timer go to the base class.
  if (event->timerId() != dragSelectTimer_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  OnDragSelectTick();
}

// While a selection drag holds the pointer outside the cells, the view
// scrolls towards it and the selection follows to the edge.
void GridWidget::OnDragSelectTick() {
  const MouseMode mode = grid_.GetMouseMode();
  // The timer stops itself once the button is up or the mode is no longer a selecting one.
  if (!leftDown_ || (mode != MOUSE_SELECT_ROW && mode != MOUSE_SELECT_CELLS && mode != MOUSE_SELECT_COL)) {
    dragSelectTimer_.stop();
    return;
  }
  const QPoint point = lastMousePoint_;
  const QRect client = viewport()->rect();
  const int fixedW = Layout().FixedColumnsWidth();
  const int fixedH = Layout().FixedRowsHeight();
  // The pointer is clamped into the scrolled area, between the fixed band and the viewport's far
  // edge, so the cell picked is the edge cell nearest the pointer.
  const int x = std::clamp(point.x(), fixedW, std::max(client.right(), fixedW));
  const int y = std::clamp(point.y(), fixedH, std::max(client.bottom(), fixedH));
  bool moved = false;
  if (point.y() > client.bottom()) {
    ScrollLines(Qt::Vertical, 1);
    moved = true;
  } else if (point.y() < fixedH) {
    ScrollLines(Qt::Vertical, -1);
    moved = true;
  }
  if (point.x() > client.right()) {
    ScrollLines(Qt::Horizontal, 1);
    moved = true;
  } else if (point.x() < fixedW) {
    ScrollLines(Qt::Horizontal, -1);
    moved = true;
  }
  // The selection is extended only on ticks that scrolled, because a pointer inside the view is
  // already handled by mouseMoveEvent.
  if (!moved) {
    return;
  }
  const CCellID cell = CellFromPoint(QPoint(x, y), false);
  if (grid_.IsValid(cell) && cell != grid_.GetFocusCell()) {
    grid_.ExtendSelection(cell);
    grid_.SetFocusCell(cell.row, cell.col);
  }
}

void GridWidget::BeginSelectionDrag() {
  if (!grid_.m_bDragSelection) {
    return;
  }
  // There is no drag when drag selection is off or nothing is selected.
  std::unique_ptr<QMimeData> data = CopySelectionData();
  if (!data) {
    return;
  }
  const CCellSpan span = grid_.GetSelectedSpan();
  // The begin-drag notice carries the top-left cell of the selected span.
  Notify(LVN_BEGINDRAG, CCellID(span.minRow, span.minCol));
  grid_.SetMouseMode(MOUSE_DRAGGING);
  // Clearing leftDown_ stops later moves from extending the selection. exec blocks until the drop
  // ends, and copy is the default action offered.
  leftDown_ = false;
  auto* drag = new QDrag(this);
  drag->setMimeData(data.release());
  // The table is not editable: a move takes nothing out of it.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
  grid_.SetMouseMode(MOUSE_NOTHING);
}

void GridWidget::OfferTitleTip(QPoint point) {
  const CCellID cell = CellFromPoint(point, true);
  const CGridCellBase* data = grid_.CellAt(cell.row, cell.col);
  QRect cellRect;
  // Cells with no data or no text, and cells not on screen, get no tip. CTitleTip::Show decides
  // whether the text already fits.
  if (data == nullptr || data->GetText().isEmpty() || !CellRect(cell.row, cell.col, &cellRect)) {
    return;
  }
  const QRect textRect = CellTextRect(cell.row, cell.col);
  if (textRect.isEmpty()) {
    return;
  }
  tip_->Show(textRect, data->GetText(), cellRect, CellQFont(cell.row, cell.col), m_crTTipText, m_crTTipBack);
}

void GridWidget::HideTitleTip() {
  // tip_ may be null, so every hide goes through this check.
  if (tip_ != nullptr) {
    tip_->Hide();
  }
}

}  // namespace lumvane
