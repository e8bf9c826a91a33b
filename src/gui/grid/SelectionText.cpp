/*
 * Turns the grid's selected span into clipboard text by walking it row by row and column by
 * column. It reads only the span bounds, column widths, per-cell selection and cell text from the
 * grid.
 */
#include "grid/SelectionText.h"

#include "table/GridCtrl.h"

namespace lumvane {

QString SelectionText(const CGridCtrl& grid) {
  const CCellSpan span = grid.GetSelectedSpan();
  // A span with a negative start, an end past the row or column count, or an end before its start
  // gives an empty string. This covers the no-selection case, where the bounds are negative.
  if (span.minRow < 0 || span.minCol < 0 || span.maxRow >= grid.GetRowCount() || span.maxCol >= grid.GetColumnCount() ||
      span.maxRow < span.minRow || span.maxCol < span.minCol) {
    return {};
  }
  QString text;
  for (int row = span.minRow; row <= span.maxRow; ++row) {
    for (int col = span.minCol; col <= span.maxCol; ++col) {
      // A hidden column adds neither text nor its tab, so the field count per line matches the
      // shown columns.
      if (grid.GetColumnWidth(col) == 0) continue;
      if (grid.IsCellSelected(row, col)) {
        text += grid.GetCellText(row, col);
      }
      if (col != span.maxCol) {
        text += u'\t';
      }
    }
    if (row != span.maxRow) {
      text += u"\r\n";
    }
  }
  return text;
}

}  // namespace lumvane
