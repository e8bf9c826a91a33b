/*
 * Implements the shared parts of a grid cell: choosing the grid's default cell for the cell's
 * fixed region, and measuring the size its text and picture need. The three public measuring
 * methods all go through two private helpers. The height-only path skips width measurement unless
 * wrapping makes the width matter.
 */
#include "table/GridCellBase.h"

#include <QStringList>
#include <algorithm>

#include "table/DrawTextFlags.h"
#include "table/GridCtrl.h"
#include "table/GridDefaultCell.h"
#include "table/GridImageList.h"
#include "table/TextMeasurer.h"

namespace lumvane {

const CGridDefaultCell* CGridCellBase::GetDefaultCell() const {
  const CGridCtrl* grid = GetGrid();
  if (grid == nullptr) {
    return nullptr;
  }
  const quint32 state = GetState();
  const bool fixedRow = (state & CELL_FIXEDROW) != 0;
  const bool fixedCol = (state & CELL_FIXEDCOL) != 0;
  // A cell in both a fixed row and a fixed column belongs to the corner.
  if (fixedRow && fixedCol) {
    return &grid->m_cellCorner;
  }
  if (fixedRow) {
    return &grid->m_cellFixedRow;
  }
  if (fixedCol) {
    return &grid->m_cellFixedCol;
  }
  return &grid->m_cellNormal;
}

namespace {

int WidestLine(const TextMeasurer& measurer, const QString& text, const CellFont& font) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, measurer.TextExtent(line, font).width());
  }
  return widest;
}

}  // namespace

QSize CGridCellBase::MeasureText(const QString& text, int col) const { return MeasureTextFor(text, col, true); }

QSize CGridCellBase::MeasureCell(int col) const { return MeasureCellFor(col, true); }

int CGridCellBase::MeasureCellHeight(int col) const { return MeasureCellFor(col, false).height(); }

QSize CGridCellBase::MeasureTextFor(const QString& text, int col, bool widthToo) const {
  const CGridDefaultCell* defaults = GetDefaultCell();
  const CGridCtrl* grid = GetGrid();
  const TextMeasurer* measurer = grid != nullptr ? grid->GetTextMeasurer() : nullptr;
  // Empty text or no measurer falls back to the default cell's size; with no grid at all, the
  // result is an empty size.
  if (text.isEmpty() || measurer == nullptr) {
    return defaults != nullptr ? defaults->GetSize() : QSize();
  }
  const CellFont font = GetFont();
  const quint32 format = GetFormat();
  QSize extent;
  // Unwrapped text needs either its full extent or, when only the height is wanted, one line's
  // height.
  if ((format & DT_WORDBREAK) == 0 || (format & DT_SINGLELINE) != 0) {
    extent = widthToo ? measurer->TextExtent(text, font) : QSize(0, measurer->LineExtentHeight(font));
  } else {
    // The wrap width is the column width less 3, or for col -1 the widest of the newline-split
    // lines. WrappedTextExtent gets one pixel more.
    const int width = col < 0 ? WidestLine(*measurer, text, font) : grid->GetColumnWidth(col) - 3;
    extent = measurer->WrappedTextExtent(text, font, width + 1);
  }
  const int margin = GetMargin();
  return extent + QSize(2 * margin, 2 * margin);
}

QSize CGridCellBase::MeasureCellFor(int col, bool widthToo) const {
  const QSize text = MeasureTextFor(GetText(), col, widthToo);
  QSize image(0, 0);
  const CGridCtrl* grid = GetGrid();
  const GridImageList* images = grid != nullptr ? grid->GetImageList() : nullptr;
  if (images != nullptr && GetImage() >= 0) {
    if (const std::optional<QSize> size = images->ImageSize(GetImage())) {
      const int margin = GetMargin();
      // The gap between picture and text is added only when the text's width exceeds its two
      // margins. With margin 2, a text width of 4 gets no gap.
      image.setWidth(size->width() + (text.width() > 2 * margin ? margin : 0));
      image.setHeight(size->height() + 2 * margin);
    }
  }
  QSize cell;
  cell.setWidth(text.width() + image.width() + 1);
  // Thumbnail cells stack picture over text. Other cells place them side by side, so the taller
  // one decides.
  if (IsImageAboveText()) {
    cell.setHeight(text.height() + image.height() + 1);
  } else {
    cell.setHeight(std::max(text.height(), image.height()) + 1);
  }
  if (IsFixed()) {
    cell += QSize(1, 1);
  }
  return cell;
}

}  // namespace lumvane
