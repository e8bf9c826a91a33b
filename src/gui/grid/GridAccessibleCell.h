/*
 * Declares the cell interface handed out by GridAccessible. No QObject backs a cell, so Qt knows
 * it only by the id it was registered with. Each cell spans one row and one column, has no
 * children, and takes its table as its parent.
 */
#pragma once
// One cell of the album table for accessibility: its text, whether it is a
// column header, and whether its album is ticked.

#include <QAccessible>
#include <QPointer>

namespace lumvane {

class GridAccessible;
class GridWidget;

class GridAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridAccessibleCell(GridWidget* grid, int row, int col);

  // QAccessibleInterface.
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface.
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  GridAccessible* Table() const;
  bool IsHeader() const;

  // A QPointer, so a cell that Qt still holds after the widget is gone sees null instead of a
  // dangling pointer.
  QPointer<GridWidget> grid_;
  // Grid indices, with fixed rows counted. They never change after construction.
  int row_;
  int col_;
};

}  // namespace lumvane
