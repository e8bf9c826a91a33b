// CGridCtrl: row heights and column widths, and fitting them to the cells.

#include <algorithm>

#include "table/GridCtrl.h"

namespace lumvane {

// Heights live in rowHeights_, one per row; any row outside the grid answers -1, which FitRow's
// test below also treats as refusal.
int CGridCtrl::GetRowHeight(int row) const {
  return row >= 0 && row < rowCount_ ? rowHeights_[static_cast<size_t>(row)] : -1;
}

int CGridCtrl::GetColumnWidth(int col) const {
  return col >= 0 && col < columnCount_ ? columnWidths_[static_cast<size_t>(col)] : -1;
}

// Zero is accepted and hides the row, negative heights are refused, and every accepted change
// reaches the observer through NotifySizes.
bool CGridCtrl::SetRowHeight(int row, int height) {
  if (row < 0 || row >= rowCount_ || height < 0) {
    return false;
  }
  rowHeights_[static_cast<size_t>(row)] = height;
  NotifySizes();
  return true;
}

bool CGridCtrl::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= columnCount_ || width < 0) {
    return false;
  }
  columnWidths_[static_cast<size_t>(col)] = width;
  NotifySizes();
  return true;
}

// A hidden row (height 0) or one outside the grid is left alone and gives false, so fitting never
// unhides. The new height is the largest MeasureCellHeight in the row; absent cells add nothing,
// so a row without cells fits to 0.
bool CGridCtrl::FitRow(int row, bool updateScroll) {
  if (GetRowHeight(row) <= 0) {
    return false;
  }
  int height = 0;
  for (int col = 0; col < columnCount_; ++col) {
    if (const CGridCellBase* cell = CellAt(row, col)) {
      height = std::max(height, cell->MeasureCellHeight(col));
    }
  }
  rowHeights_[static_cast<size_t>(row)] = height;
  if (updateScroll) {
    NotifySizes();
  }
  return true;
}

bool CGridCtrl::FitColumn(int col, int style, bool updateScroll) {
  if (GetColumnWidth(col) <= 0) {
    return false;
  }
  if (style == 0) {
    style = m_nFitStyle;
  }
  // Styles above FIT_HEADER | FIT_DATA (3) are refused.
  if (style < 0 || style > (FIT_HEADER | FIT_DATA)) {
    return false;
  }
  // With 2 fixed rows and 10 rows, FIT_DATA alone measures rows 2..9 and FIT_HEADER alone rows
  // 0..1.
  const int first = (style & FIT_HEADER) ? 0 : fixedRowCount_;
  const int end = (style & FIT_DATA) ? rowCount_ : fixedRowCount_;
  int width = 0;
  for (int row = first; row < end; ++row) {
    if (const CGridCellBase* cell = CellAt(row, col)) {
      const int extent = cell->MeasureCell(-1).width();
      // An extent larger than the width so far sets the width one past it: extents 40 then 52 give
      // 41, then 53.
      if (width < extent) {
        width = extent + 1;
      }
    }
  }
  columnWidths_[static_cast<size_t>(col)] = width;
  if (updateScroll) {
    NotifySizes();
  }
  return true;
}

// Rows are fitted without their own notifications, and the observer hears once at the end.
void CGridCtrl::FitAllRows() {
  for (int row = 0; row < rowCount_; ++row) {
    FitRow(row, false);
  }
  NotifySizes();
}

void CGridCtrl::FitAllColumns() {
  for (int col = 0; col < columnCount_; ++col) {
    FitColumn(col, 0, false);
  }
  NotifySizes();
}

}  // namespace lumvane
