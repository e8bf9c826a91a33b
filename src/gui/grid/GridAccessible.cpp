/*
 * Exposes a GridWidget's CGridCtrl to Qt accessibility as a table, through a factory that is
 * installed once. The table's columns are the grid columns with positive width, recomputed on
 * every query. Its rows count from the first data row, while the child list covers every grid row.
 * Cell interfaces are made lazily by CellInterface, registered with QAccessible, and cached in
 * cells_ under a packed (row, col) key, so repeated queries return the same object until the table
 * is destroyed. Row selection maps onto the grid's selection: selectRow and unselectRow set or
 * clear the non-fixed cells of one data row.
 */
#include "grid/GridAccessible.h"

#include <algorithm>

#include "grid/GridAccessibleCell.h"
#include "grid/GridWidget.h"
#include "table/GridCtrl.h"

namespace lumvane {
namespace {

// Returns null for any other object, so other factories or Qt's default handling can answer it.
QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object) {
  if (auto* grid = qobject_cast<GridWidget*>(object)) {
    return new GridAccessible(grid);
  }
  return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  // The function-local static runs the lambda only on the first call, so the factory is registered
  // once however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(GridAccessibleFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

GridAccessible::GridAccessible(GridWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// Each cached cell interface was registered with QAccessible, so it is released through
// deleteAccessibleInterface rather than deleted directly.
GridAccessible::~GridAccessible() {
  for (QAccessible::Id id : std::as_const(cells_)) {
    QAccessible::deleteAccessibleInterface(id);
  }
}

GridWidget* GridAccessible::Grid() const { return static_cast<GridWidget*>(widget()); }

// A zero-width column counts as hidden. The list is rebuilt on each call, so every method sees the
// current widths.
std::vector<int> GridAccessible::ShownColumns() const {
  std::vector<int> shown;
  const CGridCtrl& grid = Grid()->Grid();
  for (int col = 0; col < grid.GetColumnCount(); ++col) {
    if (grid.GetColumnWidth(col) > 0) shown.push_back(col);
  }
  return shown;
}

QAccessibleInterface* GridAccessible::CellInterface(int row, int col) const {
  if (!Grid()->Grid().IsValid(row, col)) {
    return nullptr;
  }
  // Row goes in the high 32 bits and col in the low 32 bits. For example, (2, 5) gives
  // 0x0000000200000005.
  const quint64 key = static_cast<quint64>(static_cast<quint32>(row)) << 32 | static_cast<quint32>(col);
  auto found = cells_.constFind(key);
  if (found != cells_.constEnd()) {
    return QAccessible::accessibleInterface(found.value());
  }
  // This is the first request for this cell. Registering it yields the id that is kept, so later
  // calls return this same object.
  auto* cell = new GridAccessibleCell(Grid(), row, col);
  cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

// Counts every grid row, fixed ones included, times the shown columns. For example, 1 header row
// and 4 data rows over 3 shown columns gives 15.
int GridAccessible::childCount() const {
  return Grid()->Grid().GetRowCount() * static_cast<int>(ShownColumns().size());
}

// Children are row-major over grid rows and shown columns. With 3 shown columns, index 7 is grid
// row 2 in the second shown column.
QAccessibleInterface* GridAccessible::child(int index) const {
  const std::vector<int> shown = ShownColumns();
  if (index < 0 || shown.empty() || index >= childCount()) {
    return nullptr;
  }
  const int width = static_cast<int>(shown.size());
  return CellInterface(index / width, shown[static_cast<size_t>(index % width)]);
}

// Inverts child() for cells whose parent is this table. Header rows keep their grid row, data rows
// get the fixed rows added back, and the column is the cell's place among the shown columns.
int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessibleTableCellInterface* cell =
      child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
  if (cell == nullptr || child->parent() != this) {
    return -1;
  }
  const auto* ours = static_cast<const GridAccessibleCell*>(child);
  const int shownColumns = columnCount();
  const int gridRow =
      ours->rowIndex() + (ours->role() == QAccessible::ColumnHeader ? 0 : Grid()->Grid().GetFixedRowCount());
  return gridRow * shownColumns + ours->columnIndex();
}

// Qt passes screen coordinates, which are mapped into the viewport before the hit test. Fixed
// cells are allowed, so headers can be found. Any id the grid calls invalid yields null from
// CellInterface.
QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  const QPoint local = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
  const CCellID cell = Grid()->CellFromPoint(local, true);
  return CellInterface(cell.row, cell.col);
}

QAccessibleInterface* GridAccessible::focusChild() const {
  const CCellID focus = Grid()->Grid().GetFocusCell();
  return CellInterface(focus.row, focus.col);
}

// The table interface is served by this object itself; every other interface type goes to the
// widget base.
void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) {
    return static_cast<QAccessibleTableInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

// Row 0 is the first data row and column indexes the shown columns. Both are mapped back to grid
// indices.
QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  const std::vector<int> shown = ShownColumns();
  if (column < 0 || column >= static_cast<int>(shown.size())) {
    return nullptr;
  }
  return CellInterface(row + Grid()->Grid().GetFixedRowCount(), shown[static_cast<size_t>(column)]);
}

int GridAccessible::rowCount() const {
  const CGridCtrl& grid = Grid()->Grid();
  return grid.GetRowCount() - grid.GetFixedRowCount();
}

int GridAccessible::columnCount() const { return static_cast<int>(ShownColumns().size()); }

// Header text comes from grid row 0, so a grid without fixed rows has no column descriptions.
QString GridAccessible::columnDescription(int column) const {
  const std::vector<int> shown = ShownColumns();
  const CGridCtrl& grid = Grid()->Grid();
  if (column < 0 || column >= static_cast<int>(shown.size()) || grid.GetFixedRowCount() == 0) {
    return {};
  }
  return grid.GetCellText(0, shown[static_cast<size_t>(column)]);
}

// The text in grid column 0 of the row serves as its description.
QString GridAccessible::rowDescription(int row) const {
  const CGridCtrl& grid = Grid()->Grid();
  return grid.GetCellText(row + grid.GetFixedRowCount(), 0);
}

// Grid rows from the walk are shifted by the fixed rows into table rows.
QList<int> GridAccessible::selectedRows() const {
  QList<int> rows;
  const CGridCtrl& grid = Grid()->Grid();
  // Walked as the download job walks the ticks; bounded by the rows.
  for (int row = grid.NextSelectedRow(-1); row >= 0; row = grid.NextSelectedRow(row)) {
    rows.append(row - grid.GetFixedRowCount());
  }
  return rows;
}

int GridAccessible::selectedRowCount() const { return static_cast<int>(selectedRows().size()); }

// The row counts as selected when any grid column in it is selected, hidden and fixed columns
// included.
bool GridAccessible::isRowSelected(int row) const {
  const CGridCtrl& grid = Grid()->Grid();
  const int gridRow = row + grid.GetFixedRowCount();
  for (int col = 0; col < grid.GetColumnCount(); ++col) {
    if (grid.IsCellSelected(gridRow, col)) return true;
  }
  return false;
}

// Lists only the shown columns of the selected rows, in row order and then column order, taken
// from the same cache as child().
QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const CGridCtrl& grid = Grid()->Grid();
  const std::vector<int> shown = ShownColumns();
  for (int row : selectedRows()) {
    for (int col : shown) {
      if (grid.IsCellSelected(row + grid.GetFixedRowCount(), col)) {
        cells.append(CellInterface(row + grid.GetFixedRowCount(), col));
      }
    }
  }
  return cells;
}

int GridAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

// Refuses header rows, rows outside the grid, and grids with selection turned off. The span runs
// from the first non-fixed column to the last column, so fixed columns keep their state.
bool GridAccessible::TickRow(int row, bool tick) {
  CGridCtrl& grid = Grid()->Grid();
  const int gridRow = row + grid.GetFixedRowCount();
  if (!grid.IsValid(gridRow, 0) || gridRow < grid.GetFixedRowCount() || !grid.m_bEnableSelection) {
    return false;
  }
  // Ticks add to the others, as a click in the table does.
  grid.SnapshotSelection();
  grid.SelectSpan(gridRow, grid.GetFixedColumnCount(), gridRow, grid.GetColumnCount() - 1, tick);
  grid.ClearSelectionSnapshot();
  return true;
}

bool GridAccessible::selectRow(int row) { return TickRow(row, true); }

bool GridAccessible::unselectRow(int row) { return TickRow(row, false); }

}  // namespace lumvane
