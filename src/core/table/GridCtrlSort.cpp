// CGridCtrl: row sorting and the header click that sorts and renumbers.

#include <algorithm>

#include "table/GridCtrl.h"
#include "table/RowOrder.h"

namespace lumvane {

// Without a comparator set, texts are compared with CompareCellTexts.
void CGridCtrl::SortOnColumn(int col, bool ascending) {
  SortOnColumnWith(rowCompare_ ? rowCompare_ : PFNCELLCOMPARE(CompareCellTexts), col, ascending);
}

// The old sort column's indicator is dropped before sortedColumn_ changes, and the header cell of
// the new column is then repainted.
void CGridCtrl::SortOnColumnWith(const PFNCELLCOMPARE& compare, int col, bool ascending) {
  DropSortIndicator();
  sortedColumn_ = col;
  NotifyCell(0, col);
  sortAscending_ = ascending;
  // Cell states move with the rows while the selection keys would not.
  ResetSelection();
  // Only the non-fixed rows take part, from fixedRowCount_ to the last row.
  SortRowRange(compare, col, ascending, 0, fixedRowCount_, -1);
}

bool CGridCtrl::SortRowRange(const PFNCELLCOMPARE& compare, int col, bool ascending, qintptr lParam, int low,
                             int high) {
  // After the -1 mapping, low >= high means fewer than two rows, so nothing is sorted and the
  // result is false.
  if (high == -1) {
    high = rowCount_ - 1;
  }
  if (!compare || col < 0 || col >= columnCount_ || low < 0 || high >= rowCount_ || low >= high) {
    return false;
  }
  std::vector<int> order;
  std::vector<const CGridCellBase*> cells;
  // order[i] is the row that cells[i] came from, and RowOrder permutes both vectors together.
  order.reserve(static_cast<size_t>(high - low) + 1);
  cells.reserve(order.capacity());
  for (int row = low; row <= high; ++row) {
    order.push_back(row);
    cells.push_back(CellAt(row, col));
  }
  using TextCompare = int (*)(const CGridCellBase*, const CGridCellBase*, qintptr);
  // target finds only a plain function pointer, so a lambda or bound object always takes the
  // general path; the shortcut also needs every cell to exist, since it reads each text.
  const auto* plain = compare.target<TextCompare>();
  const bool byTextAlone =
      plain != nullptr && *plain == &CompareCellTexts && std::find(cells.begin(), cells.end(), nullptr) == cells.end();
  if (byTextAlone) {
    // Texts compared as they are: sort a copy of them, no cell touched.
    std::vector<QString> texts;
    texts.reserve(cells.size());
    for (const CGridCellBase* cell : cells) texts.push_back(cell->GetText());
    RowOrder(texts, order, CompareTexts, ascending).Sort();
  } else {
    const auto byCell = [&](const CGridCellBase* a, const CGridCellBase* b) { return compare(a, b, lParam); };
    RowOrder(cells, order, byCell, ascending).Sort();
  }
  // order now lists the original rows in their new sequence.
  MoveRows(low, order);
  Repaint();
  return true;
}

// The rows are moved out first because their target slots overlap their sources. Heights travel
// along: with low 2 and order {4, 2, 3}, row 4 lands in slot 2 together with its height.
void CGridCtrl::MoveRows(int low, const std::vector<int>& order) {
  std::vector<Row> rows;
  std::vector<int> heights;
  rows.reserve(order.size());
  heights.reserve(order.size());
  for (int row : order) {
    rows.push_back(std::move(rows_[static_cast<size_t>(row)]));
    heights.push_back(rowHeights_[static_cast<size_t>(row)]);
  }
  std::move(rows.begin(), rows.end(), rows_.begin() + low);
  std::copy(heights.begin(), heights.end(), rowHeights_.begin() + low);
}

// Only cells of fixed rows are handled. Clicking the sorted column again flips the direction, and
// a new column starts ascending. Column 0 is never sorted when it holds numbers, but it is still
// renumbered.
void CGridCtrl::OnHeaderClick(CCellID cell) {
  if (!IsValid(cell) || cell.row >= fixedRowCount_) {
    return;
  }
  if (m_bSortOnHeaderClick) {
    if (cell.col != 0 || !m_bNumberFirstColumn) {
      const bool ascending = cell.col != sortedColumn_ ? true : !sortAscending_;
      SortOnColumn(cell.col, ascending);
    }
    if (m_bNumberFirstColumn) {
      RenumberRows();
    }
    Repaint();
  }
  if (m_bFixedRowSelection) {
    // A click in a fixed column selects everything; elsewhere it selects the column.
    mouseMode_ = cell.col < fixedColumnCount_ ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
    ExtendSelection(cell);
  }
}

// Numbering starts at 1 on the first non-fixed row: 7 becomes "0007", while 12345 keeps all its
// digits.
void CGridCtrl::RenumberRows() {
  int number = 1;
  for (int row = fixedRowCount_; row < rowCount_; ++row, ++number) {
    // "%04d" without the format parser: a header click renumbers every row.
    SetCellText(row, 0, number < 10000 ? QString::number(number).rightJustified(4, u'0') : QString::number(number));
  }
}

}  // namespace lumvane
