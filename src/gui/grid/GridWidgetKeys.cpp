// GridWidget: the keyboard and the clipboard. Arrow, page, Home and End
// keys move one selection (or, with Shift, a range from the anchor).

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

#include "grid/GridNotify.h"
#include "grid/GridWidget.h"
#include "grid/SelectionText.h"
#include "table/GridCtrl.h"

namespace lumvane {

// Returns null when the span's maxRow is negative, which means nothing is selected. Both copying
// and dragging use this, so each offers only plain text built by SelectionText.
std::unique_ptr<QMimeData> GridWidget::CopySelectionData() const {
  const CCellSpan span = grid_.GetSelectedSpan();
  if (span.maxRow < 0) {
    return nullptr;
  }
  auto data = std::make_unique<QMimeData>();
  // Unicode text: every album name pastes whole, whatever its characters.
  data->setText(SelectionText(grid_));
  return data;
}

void GridWidget::CopySelection() {
  if (std::unique_ptr<QMimeData> data = CopySelectionData()) {
    // The clipboard takes ownership of the mime data, so the unique pointer gives it up with
    // release.
    QGuiApplication::clipboard()->setMimeData(data.release());
  }
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  // Any key press hides the title tip. Keys HandleKey does not consume go to the scroll area,
  // which may scroll the view.
  HideTitleTip();
  if (!HandleKey(event)) {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

// Returns true when the key was consumed. Copy and select-all are checked before the focus test,
// so they work with no focus cell. Every other key needs a valid focus cell.
bool GridWidget::HandleKey(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const int key = event->key();
  // Copying and selecting everything need no focus cell.
  if (ctrl && (key == Qt::Key_C || key == Qt::Key_Insert)) {
    CopySelection();
    return true;
  }
  if (ctrl && key == Qt::Key_A) {
    // The changing notice carries the last pressed cell; the changed notice carries the focus cell
    // after the whole table is selected.
    Notify(LVN_ITEMCHANGING, cellClickDown_);
    grid_.SelectAllCells();
    Notify(LVN_ITEMCHANGED, grid_.GetFocusCell());
    return true;
  }
  const CCellID focus = grid_.GetFocusCell();
  if (!grid_.IsValid(focus)) {
    return false;
  }
  if (ctrl && (key == Qt::Key_V || key == Qt::Key_X)) {
    return true;  // cut and paste change nothing: the table is not editable
  }
  // Fitting every column changes the total width, so the scroll ranges are recomputed before the
  // repaint.
  if (ctrl && key == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier)) {
    grid_.FitAllColumns();
    UpdateScrollBars();
    viewport()->update();
    return true;
  }
  // Shift+Insert is the paste chord, and it is swallowed like Ctrl+V.
  if (shift && key == Qt::Key_Insert) {
    return true;
  }
  bool handled = false;
  const CCellID target = KeyTarget(event, focus, &handled);
  // Keys KeyTarget does not know return false, so keyPressEvent hands them to the base class.
  if (!handled) {
    return false;
  }
  // A key that cannot move (for example Left at the first shown column) still counts as consumed,
  // but selection and focus stay as they are.
  if (target == focus || !grid_.IsValid(target)) {
    return true;
  }
  const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  // The selection only follows the keys when no mouse action is in progress; during one, only the
  // focus moves. The selecting mode is set just around ExtendSelection and then put back to idle.
  if (grid_.GetMouseMode() == MOUSE_NOTHING) {
    grid_.ClearSelectionSnapshot();
    grid_.SetMouseMode(grid_.GetRowMode() ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS);
    // Plain keys and Tab move the anchor to the target, leaving a single cell or row selected.
    // Shift without Tab keeps the anchor: from an anchor at row 3, Shift+Down twice selects rows 3
    // to 5.
    if (!shift || tab) {
      grid_.SetAnchorCell(target);
    }
    Notify(LVN_ITEMCHANGING, target);
    grid_.ExtendSelection(target);
    Notify(LVN_ITEMCHANGED, target);
    grid_.SetMouseMode(MOUSE_NOTHING);
  }
  // Focus and scrolling follow the target even when a mouse action stopped the selection from
  // changing.
  grid_.SetFocusCell(target.row, target.col);
  BringCellIntoView(target.row, target.col);
  return true;
}

// Works out the cell a navigation key moves the focus to. It never lands on a fixed header row or
// column, and it steps over rows and columns of zero size. *handled is false only for keys it does
// not know.
CCellID GridWidget::KeyTarget(QKeyEvent* event, CCellID focus, bool* handled) {
  const int fixedRows = grid_.GetFixedRowCount();
  const int fixedCols = grid_.GetFixedColumnCount();
  const int rows = grid_.GetRowCount();
  const int cols = grid_.GetColumnCount();
  const auto rowShown = [&](int row) { return grid_.GetRowHeight(row) > 0; };
  const auto colShown = [&](int col) { return grid_.GetColumnWidth(col) > 0; };
  // Nearest shown index from `from` stepping by `step` within [low, high].
  const auto nearest = [](int from, int step, int low, int high, auto shown) {
    for (int k = from; k >= low && k <= high; k += step) {
      if (shown(k)) return k;
    }
    return -1;
  };
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  CCellID target = focus;
  *handled = true;
  switch (event->key()) {
    case Qt::Key_Left:
      // Example: with focus in column 4, column 3 hidden and column 2 shown, Left goes to 2. If
      // every column to the left is fixed or hidden, the column stays.
      if (int col = nearest(focus.col - 1, -1, fixedCols, cols - 1, colShown); col >= 0) target.col = col;
      break;
    case Qt::Key_Right:
      if (int col = nearest(focus.col + 1, 1, fixedCols, cols - 1, colShown); col >= 0) target.col = col;
      break;
    case Qt::Key_Up:
      if (int row = nearest(focus.row - 1, -1, fixedRows, rows - 1, rowShown); row >= 0) target.row = row;
      break;
    case Qt::Key_Down:
      if (int row = nearest(focus.row + 1, 1, fixedRows, rows - 1, rowShown); row >= 0) target.row = row;
      break;
    case Qt::Key_Tab:
      // Tab goes to the next shown column. Past the row's last shown column it wraps to the first
      // shown body column of the next shown row and scrolls fully left. At the very last cell
      // nothing moves.
      if (int col = nearest(focus.col + 1, 1, fixedCols, cols - 1, colShown); col >= 0) {
        target.col = col;
      } else if (int row = nearest(focus.row + 1, 1, fixedRows, rows - 1, rowShown); row >= 0) {
        // std::max turns the -1 that nearest gives when no column is shown into the first body
        // column.
        target = CCellID(row, std::max(nearest(fixedCols, 1, fixedCols, cols - 1, colShown), fixedCols));
        horizontalScrollBar()->setValue(0);
      }
      break;
    case Qt::Key_Backtab:
      if (int col = nearest(focus.col - 1, -1, fixedCols, cols - 1, colShown); col >= 0) {
        target.col = col;
      } else if (int row = nearest(focus.row - 1, -1, fixedRows, rows - 1, rowShown); row >= 0) {
        // Backtab mirrors Tab: it wraps to the last shown column of the previous shown row and
        // scrolls fully right.
        target = CCellID(row, std::max(nearest(cols - 1, -1, fixedCols, cols - 1, colShown), fixedCols));
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
      }
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const bool down = event->key() == Qt::Key_PageDown;
      // The focus moves by as many rows as the top-left scrolled cell actually moved: a top row
      // going from 10 to 30 takes focus row 15 to 35, clamped to the body rows. If the view could
      // not scroll, focus jumps to the last row (PageDown) or the first body row (PageUp).
      const int before = TopLeftScrolledCell().row;
      ScrollPages(Qt::Vertical, down ? 1 : -1);
      const int moved = TopLeftScrolledCell().row - before;
      if (moved == 0) {
        target.row = down ? rows - 1 : fixedRows;
      } else {
        target.row = std::clamp(focus.row + moved, fixedRows, rows - 1);
      }
      break;
    }
    case Qt::Key_Home:
      // Home goes to the first body column of the current row, and Ctrl+Home also to the first
      // body row. The scroll bars are set directly, and the walk forward then passes over hidden
      // columns and rows.
      horizontalScrollBar()->setValue(0);
      target.col = fixedCols;
      if (ctrl) {
        verticalScrollBar()->setValue(0);
        target.row = fixedRows;
      }
      if (int col = nearest(target.col, 1, fixedCols, cols - 1, colShown); col >= 0) target.col = col;
      if (int row = nearest(target.row, 1, fixedRows, rows - 1, rowShown); row >= 0) target.row = row;
      break;
    case Qt::Key_End:
      // End mirrors Home: it goes to the last column, and Ctrl+End also to the last row, then
      // walks back over hidden ones.
      horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
      target.col = cols - 1;
      if (ctrl) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        target.row = rows - 1;
      }
      if (int col = nearest(target.col, -1, fixedCols, cols - 1, colShown); col >= 0) target.col = col;
      if (int row = nearest(target.row, -1, fixedRows, rows - 1, rowShown); row >= 0) target.row = row;
      break;
    case Qt::Key_Delete:
    case Qt::Key_F2:
      // These keys are consumed with the target unchanged, so HandleKey returns true and does
      // nothing.
      break;  // nothing to delete or edit in a table that is not editable
    default:
      *handled = false;
      break;
  }
  return target;
}

}  // namespace lumvane
