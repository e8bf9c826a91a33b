/*
 * Builds a full main-window model on a recording port in a temporary program folder. It drives the
 * album-list and download jobs as the window's handlers do, joining each job so tests see finished
 * results.
 */
#include "support/TestSession.h"

#include "app/ControlIds.h"
#include "catalogue/AlbumListJob.h"
#include "catalogue/AlbumTableRows.h"
#include "download/DownloadJob.h"
#include "table/MyGridCtrl.h"

namespace lumvane {
namespace {

AppContextOptions Options(const QString& programFolder, const QStringList& connectTo) {
  AppContextOptions options;
  options.programFolder = programFolder;
  options.connectTo = connectTo;
  return options;
}

}  // namespace

// Members are built in declaration order, so the temporary folder exists before the context and
// the window receive its path, which ends with a slash.
TestSession::TestSession(const QStringList& connectTo)
    : app(Options(folder_.path() + u'/', connectTo)),
      dlg(app, port, folder_.path() + u'/'),
      download{dlg, app.batch, app.Engine(), {}} {
  dlg.LoadSettings();
  ResetAlbumTable(dlg);
  dlg.StartupDone = 1;
}

void TestSession::ListAlbums(const QString& address) {
  port.SetControlText(IDC_ADDRESS, address);
  OnGetAlbums(dlg);
  dlg.ListJob.Join();
}

void TestSession::TickRows(const std::vector<int>& rows) {
  port.WithTable([&](CMyGridCtrl& table) { TickAlbumRows(table, rows); });
}

void TestSession::Download(const QString& folder) {
  port.SetControlText(IDC_SAVE_PATH, folder);
  OnDownload(download);
  dlg.DownloadJob.Join();
}

QList<QStringList> TestSession::Rows() {
  QList<QStringList> rows;
  port.WithTable([&](CMyGridCtrl& table) {
    // Fixed header rows are skipped, and only columns 0 to 3 of each data row are read.
    for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
      QStringList cells;
      for (int col = 0; col < 4; ++col) cells.append(table.GetCellText(row, col));
      rows.append(cells);
    }
  });
  return rows;
}

}  // namespace lumvane
