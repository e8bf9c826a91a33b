/*
 * Builds the album table the window shows, in a temporary program folder: the dialog reaches the
 * table through TablePort, and a GridWidget draws that same table. Albums become dialog records,
 * each shown through ShowAlbumRow, after which the rows are fitted and the scroll bars updated.
 * The other helpers click cells and read rows back.
 */
#include "AlbumTableRig.h"

#include <QTest>

#include "catalogue/AlbumTableRows.h"

namespace lumvane::tests {
namespace {

AppContextOptions Options(const QTemporaryDir& folder) {
  AppContextOptions options;
  // The program folder gets a trailing slash.
  options.programFolder = folder.path() + u'/';
  return options;
}

}  // namespace

AlbumTableRig::AlbumTableRig(const QStringList& names, QSize size)
    : app(Options(folder)), port(table), dlg(app, port, folder.path() + u'/') {
  widget_ = std::make_unique<GridWidget>(table);
  widget_->resize(size);
  ResetAlbumTable(dlg);
  AddAlbums(names);
  widget_->UpdateScrollBars();
}

void AlbumTableRig::AddAlbums(const QStringList& names) {
  for (const QString& name : names) {
    auto record = std::make_unique<ST_PERLISTRECORD>();
    record->strName = name;
    // The photo count is 10 plus the number of records already present: 10 for the first album, 11
    // for the second.
    record->nPhotoCount = 10 + static_cast<int>(dlg.Albums.records.size());
    dlg.Albums.records.push_back(std::move(record));
    // Count() - 1 is the record just pushed.
    ShowAlbumRow(dlg, dlg.Albums.Count() - 1);
  }
  // Rows are fitted and the scroll bars updated once, after every name is added.
  table.FitAllRows();
  widget_->UpdateScrollBars();
}

QPoint AlbumTableRig::CellCentre(int row, int col) {
  QRect rect;
  widget_->CellRect(row, col, &rect);
  return rect.center();
}

void AlbumTableRig::ClickRow(int row, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(View(), Qt::LeftButton, modifiers, CellCentre(row, 1));
}

QList<int> AlbumTableRig::TickedRows() const {
  QList<int> rows;
  // NextSelectedRow(-1) gives the first ticked row, and the loop stops when it returns a negative
  // number.
  for (int row = table.NextSelectedRow(-1); row >= 0; row = table.NextSelectedRow(row)) {
    rows.append(row);
  }
  return rows;
}

QStringList AlbumTableRig::Column(int col) const {
  QStringList texts;
  // Starts past the fixed rows, so only data rows are read.
  for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
    texts.append(table.GetCellText(row, col));
  }
  return texts;
}

QImage AlbumTableRig::Grab() { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool AlbumTableRig::ShowActive() {
  widget_->show();
  widget_->activateWindow();
  return QTest::qWaitForWindowActive(widget_.get());
}

}  // namespace lumvane::tests
