/*
 * Builds the album table's list view and the texts of its cells. ResetAlbumTable either empties
 * the table and lays out the header row from kColumns or hands the table to the thumbnail layout.
 * ShowAlbumRow then appends one row per shown album and stores the album's index in the row's
 * first cell. TickAlbumRows selects rows by the number shown in that first cell.
 */
#include "catalogue/AlbumTableRows.h"

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "catalogue/ThumbnailRows.h"
#include "table/MyGridCtrl.h"
#include "table/ThumbnailLayout.h"

namespace lumvane {
namespace {

struct ColumnSpec {
  const char16_t* header;
  int width;
};
// The last two columns have empty headers and zero width.
constexpr ColumnSpec kColumns[] = {
    {u"序号", 50}, {u"名称", 575}, {u"数量", 50}, {u"备注", 100}, {u"", 0}, {u"", 0},
};
// Must equal the number of kColumns entries, since ResetAlbumTable's loop and ShowAlbumRow's cells
// array both index by it.
constexpr int kColumnCount = 6;
constexpr int kCellMargin = 8;

}  // namespace

void TickAlbumRows(CMyGridCtrl& table, const std::vector<int>& numbers) {
  if (numbers.empty()) {
    table.SelectAllCells();
    return;
  }
  table.ClearSelection();
  for (int number : numbers) {
    // Numbers count from 1 below the fixed rows: with one fixed row, number 3 is table row 3.
    const int row = table.GetFixedRowCount() + number - 1;
    // A number of 0 or less lands on a fixed row or above it, and so is skipped like a number past
    // the end.
    if (row < table.GetFixedRowCount() || row >= table.GetRowCount()) continue;
    for (int col = 0; col < table.GetColumnCount(); ++col) {
      table.SetCellState(row, col, table.GetCellState(row, col) | CELL_SELECTED);
    }
  }
}

QString AlbumCountText(const ST_PERLISTRECORD& record) {
  if (record.nPhotoCount == -1) return QStringLiteral("未知");
  return QString::asprintf("%4u", static_cast<unsigned>(record.nPhotoCount));
}

QString AlbumKindText(const ST_PERLISTRECORD& record) {
  // ALBUM_NUMBER wins over the other flags and prints the remaining bits as eight zero-padded
  // digits; for example, ALBUM_NUMBER together with 42 gives "00000042". Otherwise password is
  // checked before private, and private before friends.
  if (record.nFlags & ALBUM_NUMBER) return QString::asprintf("%08u", record.nFlags & ~ALBUM_NUMBER);
  if (record.nFlags & ALBUM_PASSWORD) return QStringLiteral("加密相册");
  if (record.nFlags & ALBUM_PRIVATE) return QStringLiteral("私密相册");
  if (record.nFlags & ALBUM_FRIENDS) return QStringLiteral("好友可见");
  return {};
}

void ResetAlbumTable(CLumvaneDlg& dlg) {
  dlg.Port().SetChecked(IDC_SELECT_ALL, false);
  if (dlg.ThumbView) {
    dlg.Port().WithTable([](CMyGridCtrl& table) { PrepareThumbnailTable(table); });
    return;
  }
  dlg.Port().WithTable([](CMyGridCtrl& table) {
    // Drawing stays off while the grid is rebuilt, so the single Repaint at the end shows the
    // finished table.
    table.m_bDrawingOn = false;
    table.ClearGrid();
    for (CGridDefaultCell* cell :
         {&table.m_cellNormal, &table.m_cellFixedRow, &table.m_cellFixedCol, &table.m_cellCorner}) {
      cell->SetMargin(kCellMargin);
    }
    table.PrepareTable(1, 1, kColumnCount, true);
    for (int c = 0; c < kColumnCount; ++c) {
      table.SetCellText(0, c, QString::fromUtf16(kColumns[c].header));
      table.SetColumnWidth(c, kColumns[c].width);
    }
    table.FitAllRows();
    table.m_bDrawingOn = true;
    table.Repaint();
  });
}

void ShowAlbumRow(CLumvaneDlg& dlg, int index) {
  if (dlg.ThumbView) {
    ShowAlbumThumbnail(dlg, index, CoverFetch::Now);
    return;
  }
  const ST_PERLISTRECORD& record = dlg.Albums.At(index);
  // The filter is a plain substring of the name, and an empty filter shows every album; a hidden
  // album stays stored and only its row is skipped.
  if (!dlg.RowFilter.isEmpty() && !record.strName.contains(dlg.RowFilter)) return;
  const QString cells[kColumnCount] = {
      {}, record.strName, AlbumCountText(record), AlbumKindText(record), {}, {},
  };
  dlg.Port().WithTable([&](CMyGridCtrl& table) {
    const int row = table.AppendRow();
    if (row < 0) return;
    // The shown number is the table row itself, so with one fixed header row the first album reads
    // "0001", the number TickAlbumRows takes back.
    table.SetCellText(row, 0, QString::asprintf("%04d", row));
    // The album index can differ from the row once the filter has skipped albums.
    table.CellAt(row, 0)->SetData(index);
    table.SetCellState(row, 0, table.GetCellState(row, 0) | CELL_MODIFIED);
    for (int c = 1; c < kColumnCount; ++c) table.SetCellText(row, c, cells[c]);
  });
}

}  // namespace lumvane
