#pragma once
// The album table as screen readers and desktop test tools see it: a table
// of the data rows over the columns that take space, the header row as
// column headers, and a ticked album's cells as selected and checked.

#include <QAccessibleWidget>
#include <QHash>
#include <vector>

namespace lumvane {

class GridWidget;

// Registers the factory that gives every GridWidget its table interface;
// safe to call more than once.
void InstallGridAccessibility();

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(GridWidget* grid);
  ~GridAccessible() override;

  GridWidget* Grid() const;
  // Grid columns that take space, in order: the table's columns.
  std::vector<int> ShownColumns() const;
  // The interface of grid cell (row, col), made once and kept.
  QAccessibleInterface* CellInterface(int row, int col) const;

  // QAccessibleInterface.
  QAccessible::Role role() const override { return QAccessible::Table; }
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface; rows count from the first data row.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override;
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  bool TickRow(int row, bool tick);

  mutable QHash<quint64, QAccessible::Id> cells_;
};

}  // namespace lumvane
