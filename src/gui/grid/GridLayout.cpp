/*
 * Computes the pixel geometry of CGridCtrl cells from the grid's row heights and column widths,
 * the client size and the scroll positions. Fixed rows and columns sit at the top and left, and
 * scrolled cells follow from the top-left scrolled cell. That cell, the visible span with its
 * rectangle, and the totals are cached in mutable fields. The two setters drop only the caches
 * they affect. Nothing here watches the model, so Invalidate must be called after counts or sizes
 * change.
 */
#include "grid/GridLayout.h"

#include <algorithm>
#include <limits>

#include "table/GridCtrl.h"

namespace lumvane {

// Only a real change drops the span. The top-left cell depends on the scroll positions alone, so
// it stays cached.
void GridLayout::SetClientSize(QSize size) {
  if (size != client_) {
    client_ = size;
    spanValid_ = false;
  }
}

// Either position moving shifts the first scrolled cell and so the span. The totals are
// unaffected.
void GridLayout::SetScrollPositions(int horizontal, int vertical) {
  if (horizontal != hPos_ || vertical != vPos_) {
    hPos_ = horizontal;
    vPos_ = vertical;
    topLeftValid_ = false;
    spanValid_ = false;
  }
}

// The totals are marked stale with -1, which the total getters test before summing again.
void GridLayout::Invalidate() {
  topLeftValid_ = false;
  spanValid_ = false;
  totalHeight_ = -1;
  totalWidth_ = -1;
}

int GridLayout::FixedRowsHeight() const {
  int height = 0;
  for (int row = 0; row < grid_.GetFixedRowCount(); ++row) {
    height += grid_.GetRowHeight(row);
  }
  return height;
}

int GridLayout::FixedColumnsWidth() const {
  int width = 0;
  for (int col = 0; col < grid_.GetFixedColumnCount(); ++col) {
    width += grid_.GetColumnWidth(col);
  }
  return width;
}

// Summed in 64 bits, so many tall rows cannot overflow before the cap.
int GridLayout::TotalHeight() const {
  if (totalHeight_ < 0) {
    qint64 height = 0;
    for (int row = 0; row < grid_.GetRowCount(); ++row) {
      height += grid_.GetRowHeight(row);
    }
    // Scroll positions are ints: a table taller than that scrolls as far as they reach.
    totalHeight_ = static_cast<int>(std::min<qint64>(height, std::numeric_limits<int>::max() / 2));
  }
  return totalHeight_;
}

int GridLayout::TotalWidth() const {
  if (totalWidth_ < 0) {
    qint64 width = 0;
    for (int col = 0; col < grid_.GetColumnCount(); ++col) {
      width += grid_.GetColumnWidth(col);
    }
    totalWidth_ = static_cast<int>(std::min<qint64>(width, std::numeric_limits<int>::max() / 2));
  }
  return totalWidth_;
}

// Skips whole columns from the first non-fixed one until their summed width reaches the scroll
// position. With widths 50, 60 and 70 and hPos 80, it skips 50 and 60 (sum 110 ≥ 80), so the first
// scrolled column is fixed+2. A position of 0 keeps the first non-fixed column. The loop never
// passes the last column; rows work the same way.
CCellID GridLayout::TopLeftScrolledCell() const {
  if (!topLeftValid_) {
    int col = grid_.GetFixedColumnCount();
    for (qint64 sum = 0; sum < hPos_ && col < grid_.GetColumnCount() - 1; ++col) {
      sum += grid_.GetColumnWidth(col);
    }
    int row = grid_.GetFixedRowCount();
    for (qint64 sum = 0; sum < vPos_ && row < grid_.GetRowCount() - 1; ++row) {
      sum += grid_.GetRowHeight(row);
    }
    topLeft_ = CCellID(row, col);
    topLeftValid_ = true;
  }
  return topLeft_;
}

// Adds rows from the top-left scrolled row, below the fixed rows, until the bottom edge reaches
// the client height, so the last row may be cut off; columns work likewise. With no room or no
// rows, last = first - 1 gives an empty span. The far edges are capped at the client size minus
// one, because QRect corners are inclusive.
CCellSpan GridLayout::VisibleSpan(QRect* rect) const {
  if (!spanValid_) {
    const CCellID topLeft = TopLeftScrolledCell();
    int bottom = FixedRowsHeight();
    int lastRow = topLeft.row - 1;
    for (int row = topLeft.row; row < grid_.GetRowCount() && bottom < client_.height(); ++row) {
      bottom += grid_.GetRowHeight(row);
      lastRow = row;
    }
    int right = FixedColumnsWidth();
    int lastCol = topLeft.col - 1;
    for (int col = topLeft.col; col < grid_.GetColumnCount() && right < client_.width(); ++col) {
      right += grid_.GetColumnWidth(col);
      lastCol = col;
    }
    span_ = CCellSpan(topLeft.row, topLeft.col, lastRow, lastCol);
    spanRect_ =
        QRect(QPoint(0, 0), QPoint(std::min(right, client_.width()) - 1, std::min(bottom, client_.height()) - 1));
    spanValid_ = true;
  }
  if (rect != nullptr) {
    *rect = spanRect_;
  }
  return span_;
}

// Rows come from the visible span. The column end becomes the first fixed column whose right edge
// reaches the client width.
CCellSpan GridLayout::VisibleFixedSpan() const {
  const CCellSpan visible = VisibleSpan();
  const int fixedCols = grid_.GetFixedColumnCount();
  int maxCol = std::min(fixedCols, grid_.GetColumnCount() - 1);
  int right = 0;
  for (int col = 0; col < fixedCols; ++col) {
    right += grid_.GetColumnWidth(col);
    if (right >= client_.width()) {
      maxCol = col;
      break;
    }
  }
  return CCellSpan(visible.minRow, 0, visible.maxRow, maxCol);
}

// Fixed rows and columns show whatever the scroll position, so only scrolled indices are checked
// against the span.
bool GridLayout::IsCellVisible(int row, int col) const {
  const CCellSpan visible = VisibleSpan();
  const bool rowShown = row < grid_.GetFixedRowCount() || (row >= visible.minRow && row <= visible.maxRow);
  const bool colShown = col < grid_.GetFixedColumnCount() || (col >= visible.minCol && col <= visible.maxCol);
  return grid_.IsValid(row, col) && rowShown && colShown;
}

// Both axes use one scheme. A fixed index is measured from 0. A scrolled index is measured forward
// from the fixed band's edge. An index scrolled out of view is measured backward from that edge.
// With fixed width 40, first scrolled column 5, and columns 3 and 4 each 30 wide, column 3 lies at
// 40 - 60 = -20. Results are clamped to ±2^30 so they fit an int.
bool GridLayout::CellOrigin(int row, int col, QPoint* origin) const {
  if (!grid_.IsValid(row, col)) {
    return false;
  }
  const CCellID topLeft = TopLeftScrolledCell();
  const auto along = [](int index, int fixedCount, int firstScrolled, int fixedSize, auto size) {
    qint64 pos = 0;
    if (index < fixedCount) {
      for (int k = 0; k < index; ++k) pos += size(k);
    } else if (index >= firstScrolled) {
      pos = fixedSize;
      for (int k = firstScrolled; k < index; ++k) pos += size(k);
    } else {
      pos = fixedSize;
      for (int k = index; k < firstScrolled; ++k) pos -= size(k);
    }
    return static_cast<int>(std::clamp<qint64>(pos, -(1 << 30), 1 << 30));
  };
  const int x = along(col, grid_.GetFixedColumnCount(), topLeft.col, FixedColumnsWidth(),
                      [this](int k) { return grid_.GetColumnWidth(k); });
  const int y = along(row, grid_.GetFixedRowCount(), topLeft.row, FixedRowsHeight(),
                      [this](int k) { return grid_.GetRowHeight(k); });
  *origin = QPoint(x, y);
  return true;
}

bool GridLayout::CellRect(int row, int col, QRect* rect) const {
  QPoint origin;
  if (!CellOrigin(row, col, &origin)) {
    return false;
  }
  *rect = QRect(origin, QSize(grid_.GetColumnWidth(col), grid_.GetRowHeight(row)));
  return true;
}

// Fixed columns are tested first from x = 0, and scrolled ones continue from their edge starting
// at leftColumn. A point over a fixed column without allowFixed gives -1, not a scrolled column.
int GridLayout::ColumnAt(int x, bool allowFixed, int leftColumn) const {
  if (x < 0) {
    return -1;
  }
  int edge = 0;
  const int fixedCols = grid_.GetFixedColumnCount();
  for (int col = 0; col < fixedCols; ++col) {
    edge += grid_.GetColumnWidth(col);
    if (edge > x) {
      return allowFixed ? col : -1;
    }
  }
  for (int col = leftColumn; col < grid_.GetColumnCount(); ++col) {
    edge += grid_.GetColumnWidth(col);
    if (edge > x) {
      return col;
    }
  }
  return -1;
}

// Same scheme as ColumnAt, applied to rows.
int GridLayout::RowAt(int y, bool allowFixed, int topRow) const {
  if (y < 0) {
    return -1;
  }
  int edge = 0;
  const int fixedRows = grid_.GetFixedRowCount();
  for (int row = 0; row < fixedRows; ++row) {
    edge += grid_.GetRowHeight(row);
    if (edge > y) {
      return allowFixed ? row : -1;
    }
  }
  // Rows past the client's bottom are not under any point of it.
  for (int row = topRow; row < grid_.GetRowCount() && edge <= y; ++row) {
    edge += grid_.GetRowHeight(row);
    if (edge > y) {
      return row;
    }
  }
  return -1;
}

// Without allowFixed, an invalid top-left scrolled cell (nothing to scroll) yields a default
// CCellID.
CCellID GridLayout::CellFromPoint(QPoint point, bool allowFixed) const {
  const CCellID topLeft = TopLeftScrolledCell();
  if (!allowFixed && !grid_.IsValid(topLeft)) {
    return CCellID();
  }
  return CCellID(RowAt(point.y(), allowFixed, topLeft.row), ColumnAt(point.x(), allowFixed, topLeft.col));
}

// Cells scrolled out above or to the left are out of view at once. Otherwise each axis sums the
// fixed sizes before the cell, then the scrolled sizes from the first scrolled index, stopping
// once the limit is reached. The cell is in view when both starts stay below the client width and
// height.
bool GridLayout::IsCellInView(int row, int col) const {
  if (!grid_.IsValid(row, col)) {
    return false;
  }
  const CCellID topLeft = TopLeftScrolledCell();
  const int fixedRows = grid_.GetFixedRowCount();
  const int fixedCols = grid_.GetFixedColumnCount();
  if ((col >= fixedCols && col < topLeft.col) || (row >= fixedRows && row < topLeft.row)) {
    return false;
  }
  const auto startsBefore = [](int index, int fixedCount, int firstScrolled, int limit, auto size) {
    int pos = 0;
    for (int k = 0; k < std::min(index, fixedCount); ++k) pos += size(k);
    for (int k = firstScrolled; k < index && pos < limit; ++k) pos += size(k);
    return pos < limit;
  };
  return startsBefore(col, fixedCols, topLeft.col, client_.width(),
                      [this](int k) { return grid_.GetColumnWidth(k); }) &&
         startsBefore(row, fixedRows, topLeft.row, client_.height(), [this](int k) { return grid_.GetRowHeight(k); });
}

}  // namespace lumvane
