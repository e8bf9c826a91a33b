#pragma once
// One paint pass of the grid: background, grid lines and the cells in view,
// with raised or pressed headers, selection and focus colours, pictures and
// the sort arrow. Only the cells of the visible span are visited, so a pass
// costs what the window shows, not what the table holds.

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QRect>

#include "table/GridColor.h"

class QPainter;

namespace lumvane {

class CGridCtrl;
class GridLayout;
class GridPixmapList;
struct CellFont;

enum GridLineMode : int { GRIDLINES_NONE = 0, GRIDLINES_HORZ = 1, GRIDLINES_VERT = 2, GRIDLINES_BOTH = 3 };

// How the window draws what the model leaves to it.
struct GridLook {
  int gridLineMode = GRIDLINES_BOTH;
  GridColor gridLineColour = RgbColor(192, 192, 192);
  QPalette palette;
  const GridPixmapList* images = nullptr;
};

class GridPainter {
 public:
  GridPainter(const CGridCtrl& grid, const GridLayout& layout, const GridLook& look);

  // Paints the part of the grid inside `clip`.
  void Paint(QPainter& painter, const QRect& clip);
  // Where a cell drawn in `cellRect` puts its text (the rectangle the
  // text is laid out and clipped in).
  QRect TextRect(int row, int col, const QRect& cellRect);
  QFont Font(const CellFont& font);

 private:
  // A rectangle whose right and bottom edges lie just outside it, the form
  // the cell drawing steps are stated in.
  struct Box {
    int left, top, right, bottom;
    QRect Pixels() const { return QRect(left, top, right - left, bottom - top); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
  };

  void FillBackground(QPainter& painter, const QRect& clip, int fixedW, int fixedH, const QRect& visible);
  void DrawGridLines(QPainter& painter, const QRect& visible);
  void DrawCells(QPainter& painter, const QRect& clip);
  void DrawCell(QPainter& painter, int row, int col, const QRect& cellRect);
  // Steps shared by drawing and TextRect: the fixed cell's edge, margin,
  // picture and sort arrow move `box` to where the text goes.
  Box LayOutCell(QPainter* painter, int row, int col, const QRect& cellRect, const QFont& font);
  void DrawSortArrow(QPainter& painter, int x, int y, int s, bool ascending);

  const CGridCtrl& grid_;
  const GridLayout& layout_;
  const GridLook& look_;
  QHash<QString, QFont> fonts_;
};

}  // namespace lumvane
