#include "table/ThumbnailLayout.h"

#include "table/MyGridCtrl.h"

namespace lumvane {

namespace {
constexpr int kCellMargin = 8;
}

void PrepareThumbnailTable(CMyGridCtrl& table) {
  const bool drawing = table.m_bDrawingOn;
  table.m_bDrawingOn = false;
  table.ClearGrid();
  for (CGridDefaultCell* cell :
       {&table.m_cellNormal, &table.m_cellFixedRow, &table.m_cellFixedCol, &table.m_cellCorner}) {
    cell->SetMargin(kCellMargin);
  }
  table.PrepareTable(0, 0, kThumbnailsPerRow, false);
  for (int col = 0; col < kThumbnailsPerRow; ++col) {
    table.SetColumnWidth(col, kThumbnailCellWidth + 2 * table.m_cellNormal.GetMargin());
  }
  table.FitAllRows();
  table.m_bDrawingOn = drawing;
  table.Repaint();
}

bool ShowThumbnailCell(CMyGridCtrl& table, int index, const QString& name, int image) {
  if (index < 0) {
    return false;
  }
  const int row = index / kThumbnailsPerRow;
  const int col = index % kThumbnailsPerRow;
  // Cells come in list order; a gap (a cell that could not be shown) still
  // leaves every later album in its own place.
  while (table.GetRowCount() <= row) {
    const int added = table.AppendRow();
    if (added < 0) {
      return false;
    }
    table.SetRowHeight(added, kThumbnailRowHeight);
  }
  CGridCellBase* cell = table.CellAt(row, col);
  if (cell == nullptr) {
    return false;
  }
  if (image >= 0) {
    table.SetCellImage(row, col, image);
  }
  cell->SetImageAboveText(true);
  table.MarkCellChanged(col, row);
  table.FormatCellTextAligned(row, col, 0, QString::number(index + 1) + u'.' + name);
  cell->SetData(index);
  table.MarkCellChanged(col, row);
  // A cover needs its text line below it; a row too low for both would
  // hide the cover until the rows are fitted at the end.
  const int needed = cell->MeasureCell(col).height();
  if (needed > table.GetRowHeight(row)) {
    table.SetRowHeight(row, needed);
  }
  return true;
}

}  // namespace lumvane
