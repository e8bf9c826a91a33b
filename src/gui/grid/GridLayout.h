#pragma once
// Where the grid's rows and columns lie on the widget: fixed rows at the
// top, fixed columns at the left, the rest scrolled in whole cells from the
// top-left scrolled cell. Pure geometry over the model, so that hit tests
// and painting agree and can be checked without a screen.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "table/CellID.h"
#include "table/CellSpan.h"

namespace lumvane {

class CGridCtrl;

class GridLayout {
 public:
  explicit GridLayout(const CGridCtrl& grid) : grid_(grid) {}

  // The client area's size and the scroll positions in pixels.
  void SetClientSize(QSize size);
  void SetScrollPositions(int horizontal, int vertical);
  QSize ClientSize() const { return client_; }
  int HorizontalPosition() const { return hPos_; }
  int VerticalPosition() const { return vPos_; }
  // Counts or sizes changed: cached cells and totals are stale.
  void Invalidate();

  int FixedRowsHeight() const;
  int FixedColumnsWidth() const;
  // All rows / columns, fixed ones included.
  int TotalHeight() const;
  int TotalWidth() const;

  // The first non-fixed row and column at the scroll positions.
  CCellID TopLeftScrolledCell() const;
  // Non-fixed cells at least partly inside the client area; `rect` gets
  // (0, 0) to the far edges of the last visible column and row, capped at
  // the client edges.
  CCellSpan VisibleSpan(QRect* rect = nullptr) const;
  // Rows as VisibleSpan, columns from 0 over the fixed columns.
  CCellSpan VisibleFixedSpan() const;
  // Whether the cell lies in the visible span or the fixed cells beside it:
  // cheap enough to ask for every cell of a large selection.
  bool IsCellVisible(int row, int col) const;

  bool CellOrigin(int row, int col, QPoint* origin) const;
  // The cell's pixels: origin to origin + size (a QRect's right and bottom
  // are its last pixel, as the grid's inclusive rectangles are).
  bool CellRect(int row, int col, QRect* rect) const;
  // The cell under `point`; fixed cells only with allowFixed. (-1, -1)
  // parts for a point outside every cell.
  CCellID CellFromPoint(QPoint point, bool allowFixed) const;
  // Whether the cell's top-left corner lies inside the client area.
  bool IsCellInView(int row, int col) const;

 private:
  int RowAt(int y, bool allowFixed, int topRow) const;
  int ColumnAt(int x, bool allowFixed, int leftColumn) const;

  const CGridCtrl& grid_;
  QSize client_;
  int hPos_ = 0;
  int vPos_ = 0;

  mutable bool topLeftValid_ = false;
  mutable CCellID topLeft_;
  mutable bool spanValid_ = false;
  mutable CCellSpan span_;
  mutable QRect spanRect_;
  mutable int totalHeight_ = -1;
  mutable int totalWidth_ = -1;
};

}  // namespace lumvane
