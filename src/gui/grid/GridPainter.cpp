/*
 * Paints the grid from its model and layout. Paint fills the backgrounds, then draws grid lines
 * over the visible span, then draws the cells in four blocks: scrolled area, fixed columns, fixed
 * rows, corner. LayOutCell draws a cell's 3D edges, image and sort arrow and returns the box left
 * for its text; with a null painter it only measures, which is how TextRect works. Fonts are built
 * once per family, size, weight and italic, and kept in fonts_ while the painter lives. Colour
 * words are converted to QColor on each use.
 */
#include "grid/GridPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "grid/CellFonts.h"
#include "grid/DrawTextAlignment.h"
#include "grid/GridColors.h"
#include "grid/GridLayout.h"
#include "grid/GridPixmapList.h"
#include "table/DrawTextFlags.h"
#include "table/GridCtrl.h"

namespace lumvane {

GridPainter::GridPainter(const CGridCtrl& grid, const GridLayout& layout, const GridLook& look)
    : grid_(grid), layout_(layout), look_(look) {}

// The key joins every field ToQFont reads, such as "Arial|9|400|" for a plain font, so equal
// CellFonts share one cached QFont.
QFont GridPainter::Font(const CellFont& font) {
  const QString key = font.family + u'|' + QString::number(font.pointSize) + u'|' + QString::number(font.weight) +
                      (font.italic ? u"|i" : u"|");
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    found = fonts_.insert(key, ToQFont(font));
  }
  return found.value();
}

// An empty clip draws nothing.
void GridPainter::Paint(QPainter& painter, const QRect& clip) {
  if (clip.isEmpty()) {
    return;
  }
  QRect visible;
  layout_.VisibleSpan(&visible);
  FillBackground(painter, clip, layout_.FixedColumnsWidth(), layout_.FixedRowsHeight(), visible);
  // The cells come after the lines: a selected cell's fill covers the line
  // pixels it owns, so a ticked row reads as one band, and headers draw
  // their edges over the lines.
  DrawGridLines(painter, visible);
  DrawCells(painter, clip);
}

// Fills four regions: the corner, the fixed-column band down to the visible bottom, the fixed-row
// band out to the visible right edge, and the scrolled cells. Space right of or below the visible
// cells gets the grid's own background colour. Right and bottom edges here are exclusive (left +
// width). CLR_DEFAULT falls back to the palette's Base colour. The fixed-row band starts one pixel
// left of fixedW, but never below 0.
void GridPainter::FillBackground(QPainter& painter, const QRect& clip, int fixedW, int fixedH, const QRect& visible) {
  const auto colour = [this](const CGridDefaultCell& cell) {
    return cell.GetBackColor() == CLR_DEFAULT ? look_.palette.color(QPalette::Base) : ToQColor(cell.GetBackColor());
  };
  const auto fill = [&painter](int left, int top, int right, int bottom, const QColor& c) {
    if (right > left && bottom > top) {
      painter.fillRect(QRect(left, top, right - left, bottom - top), c);
    }
  };
  const int cLeft = clip.left();
  const int cTop = clip.top();
  const int cRight = clip.left() + clip.width();
  const int cBottom = clip.top() + clip.height();
  const int vRight = visible.left() + visible.width();
  const int vBottom = visible.top() + visible.height();
  if (cLeft < fixedW && cTop < fixedH) {
    fill(cLeft, cTop, fixedW, fixedH, colour(grid_.m_cellCorner));
  }
  if (cLeft < fixedW && cTop < vBottom) {
    fill(cLeft, cTop, fixedW, vBottom, colour(grid_.m_cellFixedCol));
  }
  if (cTop < fixedH && fixedW < cRight && cLeft < vRight) {
    fill(std::max(fixedW - 1, 0), cTop, vRight, fixedH, colour(grid_.m_cellFixedRow));
  }
  const QRect normal = clip.intersected(visible);
  if (!normal.isEmpty()) {
    const int left = std::max(normal.left(), fixedW);
    const int top = std::max(normal.top(), fixedH);
    fill(left, top, normal.left() + normal.width(), normal.top() + normal.height(), colour(grid_.m_cellNormal));
  }
  const QColor back = ToQColor(grid_.m_crGridBack);
  fill(vRight, cTop, cRight, cBottom, back);
  fill(cLeft, vBottom, vRight, cBottom, back);
}

// Lines run only over the scrolled area, starting at the fixed bands' edges. Each line is a cell's
// last pixel column or row (x - 1), so it lies inside that cell's rect. Zero-size cells add no
// line.
void GridPainter::DrawGridLines(QPainter& painter, const QRect& visible) {
  const CCellSpan span = layout_.VisibleSpan();
  const QColor colour = ToQColor(look_.gridLineColour);
  const int fixedW = layout_.FixedColumnsWidth();
  const int fixedH = layout_.FixedRowsHeight();
  const int vRight = visible.left() + visible.width();
  const int vBottom = visible.top() + visible.height();
  if (look_.gridLineMode & GRIDLINES_VERT) {
    int x = fixedW;
    for (int col = span.minCol; col <= span.maxCol; ++col) {
      const int width = grid_.GetColumnWidth(col);
      if (width <= 0) continue;
      x += width;
      painter.fillRect(QRect(x - 1, fixedH, 1, vBottom - fixedH), colour);
    }
  }
  if (look_.gridLineMode & GRIDLINES_HORZ) {
    int y = fixedH;
    for (int row = span.minRow; row <= span.maxRow; ++row) {
      const int height = grid_.GetRowHeight(row);
      if (height <= 0) continue;
      y += height;
      painter.fillRect(QRect(fixedW, y - 1, vRight - fixedW, 1), colour);
    }
  }
}

void GridPainter::DrawCells(QPainter& painter, const QRect& clip) {
  const CCellSpan span = layout_.VisibleSpan();
  const int fixedRows = grid_.GetFixedRowCount();
  const int fixedCols = grid_.GetFixedColumnCount();
  const int clipRight = clip.left() + clip.width();
  const int clipBottom = clip.top() + clip.height();
  // Walks rows [r0, r1] from y0 and columns [c0, c1] from x0, drawing the
  // cells that meet the clip box.
  const auto block = [&](int r0, int r1, int y0, int c0, int c1, int x0) {
    int y = y0;
    for (int row = r0; row <= r1 && y < clipBottom; ++row) {
      const int height = grid_.GetRowHeight(row);
      // Zero-height rows are skipped without moving y.
      if (height <= 0) continue;
      if (y + height > clip.top()) {
        int x = x0;
        for (int col = c0; col <= c1 && x < clipRight; ++col) {
          const int width = grid_.GetColumnWidth(col);
          if (width <= 0) continue;
          // A cell is drawn only if it reaches into the clip; x still advances past cells left of
          // it.
          if (x + width > clip.left()) {
            DrawCell(painter, row, col, QRect(x, y, width, height));
          }
          x += width;
        }
      }
      y += height;
    }
  };
  const int fixedW = layout_.FixedColumnsWidth();
  const int fixedH = layout_.FixedRowsHeight();
  // Scrolled cells first, then fixed columns, fixed rows and the corner, so each later block
  // paints over any overlap.
  block(span.minRow, span.maxRow, fixedH, span.minCol, span.maxCol, fixedW);
  block(span.minRow, span.maxRow, fixedH, 0, fixedCols - 1, 0);
  block(0, fixedRows - 1, 0, span.minCol, span.maxCol, fixedW);
  block(0, fixedRows - 1, 0, 0, fixedCols - 1, 0);
}

// Fixed cells with grid lines on get 3D edges. The edges are sunken when focus tracking is on and
// their row or column holds a valid focus cell, and raised otherwise; the box then shrinks past
// them. Next the margin is taken from each side. An image is drawn at the top-left only if it
// fits. Header row 0 of the sort column reserves room at the right for the sort arrow.
GridPainter::Box GridPainter::LayOutCell(QPainter* painter, int row, int col, const QRect& cellRect,
                                         const QFont& font) {
  const CGridCellBase* cell = grid_.CellAt(row, col);
  Box box{cellRect.left(), cellRect.top(), cellRect.right(), cellRect.bottom()};
  if (cell == nullptr) {
    return box;
  }
  const bool linesOn = look_.gridLineMode != GRIDLINES_NONE;
  if (cell->IsFixed() && linesOn) {
    const CCellID focus = grid_.GetFocusCell();
    const bool pressed = grid_.m_bTrackFocusCell && grid_.IsValid(focus) && (row == focus.row || col == focus.col);
    if (pressed) {
      if (painter != nullptr) {
        const QRect edge = cellRect;
        painter->fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), look_.palette.color(QPalette::Dark));
        painter->fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), look_.palette.color(QPalette::Dark));
        painter->fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), look_.palette.color(QPalette::Light));
        painter->fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), look_.palette.color(QPalette::Light));
      }
      box = Box{box.left + 1, box.top + 1, box.right, box.bottom};
    } else {
      if (painter != nullptr) {
        const QColor light = look_.palette.color(QPalette::Light);
        const QColor dark = look_.palette.color(QPalette::Shadow);
        painter->fillRect(QRect(box.left, box.top, box.right - box.left, 1), light);
        painter->fillRect(QRect(box.left, box.top, 1, box.bottom - box.top), light);
        painter->fillRect(QRect(box.right, box.top, 1, box.bottom - box.top + 1), dark);
        painter->fillRect(QRect(box.left, box.bottom, box.right - box.left, 1), dark);
      }
      box = Box{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    }
  }
  const int margin = std::max(cell->GetMargin(), 0);
  box = Box{box.left + margin, box.top + margin, box.right - margin + 1, box.bottom - margin + 1};

  const QPixmap* picture = nullptr;
  if (look_.images != nullptr && cell->GetImage() >= 0) {
    picture = look_.images->Pixmap(cell->GetImage());
  }
  if (picture != nullptr && painter != nullptr && box.left + picture->width() <= box.right &&
      box.top + picture->height() <= box.bottom) {
    painter->drawPixmap(box.left, box.top, *picture);
  }
  if (row == 0 && col == grid_.GetSortColumn()) {
    // The arrow size is the font height minus 4, capped by the box height minus 4. A 16-pixel font
    // in a 30-pixel box gives 12. The arrow is drawn only if some width is left for text.
    const int s = std::min(QFontMetrics(font).height() - 4, box.bottom - box.top - 4);
    if (s > 0 && box.left + s < box.right) {
      if (painter != nullptr) {
        DrawSortArrow(*painter, box.right - s, box.bottom - s - 2, s, grid_.GetSortAscending());
      }
      box.right -= s;
    }
  }
  if (picture != nullptr) {
    if (cell->IsImageAboveText()) {
      // An image above the text pushes the text down, and an image beside it pushes the text
      // right. Either way the shift is the margin plus one pixel.
      box.top += margin + picture->height() + 1;
    } else {
      box.left += margin + picture->width() + 1;
    }
  }
  return Box{box.left, box.top, box.right + 1, box.bottom + 1};
}

// Passes no painter, so it returns the same text box DrawCell would use without drawing anything.
QRect GridPainter::TextRect(int row, int col, const QRect& cellRect) {
  const CGridCellBase* cell = grid_.CellAt(row, col);
  if (cell == nullptr) {
    return {};
  }
  return LayOutCell(nullptr, row, col, cellRect, Font(cell->GetFont())).Pixels();
}

// The text colour is the cell's own, or else its region's. The background is the region's unless
// the cell sets its own, and only then is it erased; otherwise FillBackground's colour shows
// through. A selected focused or drop-target cell uses the selected-focus background, and a merely
// selected cell uses the selection background. In each selected case the text colour switches only
// when the cell's own text colour equals the background it is compared to.
void GridPainter::DrawCell(QPainter& painter, int row, int col, const QRect& cellRect) {
  const CGridCellBase* cell = grid_.CellAt(row, col);
  const CGridDefaultCell* defaults = cell != nullptr ? cell->GetDefaultCell() : nullptr;
  if (defaults == nullptr || cellRect.isEmpty()) {
    return;
  }
  // Colour words: the cell's own, else its region's.
  GridColor text = cell->GetTextColor() != CLR_DEFAULT ? cell->GetTextColor() : defaults->GetTextColor();
  GridColor back = defaults->GetBackColor();
  bool erase = false;
  if (cell->GetBackColor() != CLR_DEFAULT) {
    back = cell->GetBackColor();
    erase = true;
  }
  const QRect widened = cellRect;  // the cell's pixels, its grid-line pixels included
  if (cell->IsFocused() || cell->IsDropTarget()) {
    if (cell->IsSelected()) {
      back = grid_.m_crSelFocusBack;
      if (cell->GetTextColor() == back) {
        text = grid_.m_crSelFocusText;
      }
      erase = true;
    }
    if (erase) {
      painter.fillRect(widened, ToQColor(back));
    }
    if (grid_.m_bFrameFocusCell) {
      painter.save();
      painter.setPen(ToQColor(text));
      painter.setBrush(Qt::NoBrush);
      // With grid lines on, the frame sits one pixel further in, off the line pixel at the cell's
      // right and bottom.
      painter.drawRect(look_.gridLineMode != GRIDLINES_NONE ? cellRect.adjusted(0, 0, -2, -2)
                                                            : cellRect.adjusted(0, 0, -1, -1));
      painter.restore();
    }
  } else if (cell->IsSelected()) {
    painter.fillRect(widened, ToQColor(grid_.m_crSelBack));
    if (cell->GetTextColor() == back) {
      text = grid_.m_crSelText;
    }
  } else if (erase) {
    painter.fillRect(widened, ToQColor(back));
  }

  const QFont font = Font(cell->GetFont());
  const Box box = LayOutCell(&painter, row, col, cellRect, font);
  const QString content = cell->GetText();
  if (content.isEmpty() || box.IsEmpty()) {
    return;
  }
  const quint32 format = cell->GetFormat();
  const QRect area = box.Pixels();
  QString shown = content;
  const QFontMetrics metrics(font);
  // Elision applies only to single-line text with DT_END_ELLIPSIS; wrapped text is cut by the clip
  // instead.
  if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE)) {
    shown = metrics.elidedText(content, Qt::ElideRight, area.width());
  }
  painter.save();
  // Clipping to the text box keeps overflowing text out of neighbouring cells.
  painter.setClipRect(area, Qt::IntersectClip);
  painter.setFont(font);
  painter.setPen(ToQColor(text));
  painter.drawText(area, DrawTextAlignment(format), shown);
  painter.restore();
}

// Draws the triangle twice: offset by one pixel in the light colour, then in place in the dark
// one. The ascending arrow points up and the descending arrow points down.
void GridPainter::DrawSortArrow(QPainter& painter, int x, int y, int s, bool ascending) {
  const QColor light = look_.palette.color(QPalette::Light);
  const QColor shadow = look_.palette.color(QPalette::Dark);
  const auto triangle = [&](int dx, const QColor& colour) {
    painter.setPen(colour);
    const int ox = x + dx;
    const int oy = y + dx;
    if (ascending) {
      painter.drawLine(ox, oy + s, ox + s / 2, oy);
      painter.drawLine(ox + s / 2, oy, ox + s, oy + s);
      painter.drawLine(ox + s, oy + s, ox, oy + s);
    } else {
      painter.drawLine(ox, oy, ox + s / 2, oy + s);
      painter.drawLine(ox + s / 2, oy + s, ox + s, oy);
      painter.drawLine(ox + s, oy, ox, oy);
    }
  };
  painter.save();
  triangle(1, light);
  triangle(0, shadow);
  painter.restore();
}

}  // namespace lumvane
