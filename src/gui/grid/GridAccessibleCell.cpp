/*
 * Answers accessibility queries for one table cell from a guarded pointer to the grid widget and a
 * fixed grid row and column. Every query rereads the grid, so text, ticks, focus and visibility
 * follow the current model and scroll state. A cell whose widget has been destroyed, or whose
 * index the grid no longer accepts, reports itself invalid. The parent table is fetched through
 * QAccessible's interface for the widget; the header cell and the shown-column index also come
 * from it.
 */
#include "grid/GridAccessibleCell.h"

#include "grid/GridAccessible.h"
#include "grid/GridWidget.h"
#include "table/GridCtrl.h"

namespace lumvane {

GridAccessibleCell::GridAccessibleCell(GridWidget* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

// Goes through QAccessible so that the same GridAccessible made by the factory is returned. The
// result is null once the widget is destroyed.
GridAccessible* GridAccessibleCell::Table() const {
  return grid_ ? static_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid_.data())) : nullptr;
}

bool GridAccessibleCell::isValid() const { return grid_ && grid_->Grid().IsValid(row_, col_); }

// Header cells are the grid's fixed rows; fixed columns in data rows count as ordinary cells.
bool GridAccessibleCell::IsHeader() const { return isValid() && row_ < grid_->Grid().GetFixedRowCount(); }

QWindow* GridAccessibleCell::window() const {
  return grid_ && grid_->window() ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GridAccessibleCell::parent() const { return Table(); }

QString GridAccessibleCell::text(QAccessible::Text t) const {
  if (!isValid()) {
    return {};
  }
  const CGridCtrl& grid = grid_->Grid();
  switch (t) {
    case QAccessible::Name:
    case QAccessible::Value:
      return grid.GetCellText(row_, col_);
    case QAccessible::Description:
      // A data cell's description is its column's header text from grid row 0.
      return grid.GetFixedRowCount() > 0 && !IsHeader() ? grid.GetCellText(0, col_) : QString();
    default:
      return {};
  }
}

// The rect is empty unless the cell's top-left corner lies in the client area. The
// viewport-relative rectangle is moved to screen coordinates.
QRect GridAccessibleCell::rect() const {
  QRect cell;
  if (!isValid() || !grid_->IsCellInView(row_, col_) || !grid_->CellRect(row_, col_, &cell)) {
    return {};
  }
  return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role GridAccessibleCell::role() const {
  return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

// Header cells report only validity and visibility; they are never selectable, checkable or
// focusable.
QAccessible::State GridAccessibleCell::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const CGridCtrl& grid = grid_->Grid();
  state.invisible = !grid_->IsCellInView(row_, col_);
  if (IsHeader()) {
    return state;
  }
  // A selected cell is a ticked album: shown both as selection and as a tick.
  state.selectable = true;
  state.multiSelectable = true;
  state.checkable = true;
  state.selected = grid.IsCellSelected(row_, col_);
  state.checked = state.selected;
  state.focusable = true;
  // Focus is reported only while the widget itself holds keyboard focus.
  state.focused = grid.GetFocusCell() == CCellID(row_, col_) && grid_->hasFocus();
  state.readOnly = !grid.IsCellEditable(row_, col_);
  return state;
}

void* GridAccessibleCell::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

bool GridAccessibleCell::isSelected() const { return isValid() && grid_->Grid().IsCellSelected(row_, col_); }

QList<QAccessibleInterface*> GridAccessibleCell::columnHeaderCells() const {
  GridAccessible* table = Table();
  if (table == nullptr || IsHeader() || !isValid() || grid_->Grid().GetFixedRowCount() == 0) {
    return {};
  }
  return {table->CellInterface(0, col_)};
}

// This is the cell's place among the shown columns. A zero-width column, or a missing table, gives
// -1.
int GridAccessibleCell::columnIndex() const {
  GridAccessible* table = Table();
  if (table == nullptr) return -1;
  const std::vector<int> shown = table->ShownColumns();
  const auto found = std::find(shown.begin(), shown.end(), col_);
  return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

// Header rows keep their grid row, while data rows count from 0. So header row 0 and the first
// data row both give 0.
int GridAccessibleCell::rowIndex() const {
  if (!isValid()) return -1;
  return IsHeader() ? row_ : row_ - grid_->Grid().GetFixedRowCount();
}

}  // namespace lumvane
