#include "cli/CliSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <mutex>

#include "app/ControlIds.h"
#include "catalogue/AlbumListJob.h"
#include "catalogue/AlbumTableRows.h"
#include "download/DownloadEngine.h"
#include "download/DownloadJob.h"
#include "platform/Console.h"

namespace lumvane {
namespace {

QString ProgramFolder() { return QDir::currentPath() + u'/'; }

AppContextOptions ContextOptions(const CliOptions& options, const QStringList& extraConnectTo) {
  AppContextOptions context;
  context.programFolder = ProgramFolder();
  context.sitesFile = options.sitesFile;
  context.connectTo = options.connectTo + extraConnectTo;
  context.cookieFile = options.cookieFile;
  return context;
}

ConsolePort::Mode ConsoleMode(const CliOptions& options) {
  if (options.quiet) return ConsolePort::Mode::Quiet;
  return StandardErrorIsTerminal() ? ConsolePort::Mode::Terminal : ConsolePort::Mode::Lines;
}

QString Bytes(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
  if (bytes < qint64(1024) * 1024) return QString::number(double(bytes) / 1024, 'f', 1) + QStringLiteral(" KiB");
  return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MiB");
}

}  // namespace

CliSession::CliSession(const CliOptions& options, const QStringList& extraConnectTo)
    : app(ContextOptions(options, extraConnectTo)),
      port(options.yes, ConsoleMode(options)),
      dlg(app, port, ProgramFolder()),
      download{dlg, app.batch, app.Engine(), {}},
      newCounter(dlg) {
  dlg.LoadSettings();
  ResetAlbumTable(dlg);
  dlg.StartupDone = 1;
}

int CliSession::ListAlbums(const QString& address) {
  port.SetControlText(IDC_ADDRESS, address);
  if (stopRequested_) return 0;
  OnGetAlbums(dlg);
  if (stopRequested_) RequestStop();
  dlg.ListJob.Join();
  port.EndProgress();
  return dlg.Albums.Count();
}

void CliSession::Download(const QString& folder) {
  if (stopRequested_) return;
  port.SetControlText(IDC_SAVE_PATH, folder);
  const qint64 bytesBefore = app.Engine().CurrentProgress().bytes;
  QElapsedTimer clock;
  clock.start();
  port.BeginProgress([this, bytesBefore, clock](const QString& status) -> QString {
    const DownloadEngine::Progress progress = app.Engine().CurrentProgress();
    QString line = QStringLiteral("album %1/%2").arg(download.state.albumPosition).arg(download.state.albumCount);
    line += progress.total > 0 ? QStringLiteral("  pictures %1/%2").arg(progress.completed).arg(progress.total)
                               : u"  " + status;
    const qint64 bytes = progress.bytes - bytesBefore;
    const qint64 ms = std::max<qint64>(clock.elapsed(), 1);
    return line + u"  " + Bytes(bytes) + u"  " + Bytes(bytes * 1000 / ms) + u"/s";
  });
  OnDownload(download);
  if (stopRequested_) RequestStop();
  dlg.DownloadJob.Join();
  app.Engine().WaitForLateWorkers();
  port.EndProgress();
}

QHash<int, NewPictureCount> CliSession::CountNewPictures(const QString& folder) {
  QHash<int, NewPictureCount> counts;
  if (stopRequested_) return counts;
  std::vector<int> albums(static_cast<size_t>(dlg.Albums.Count()));
  for (size_t i = 0; i < albums.size(); ++i) albums[i] = static_cast<int>(i);
  std::mutex mutex;
  const int threads = dlg.Settings.Params(dlg.CurrentSiteKind).threadCount;
  newCounter.Start(albums, folder, threads, [&](int album, const NewPictureCount& count) {
    std::lock_guard lock(mutex);
    counts.insert(album, count);
  });
  if (stopRequested_) newCounter.RequestStop();
  newCounter.Wait();
  return counts;
}

void CliSession::RequestStop() {
  stopRequested_ = true;
  newCounter.RequestStop();
  dlg.RequestListStop();
  dlg.RequestDownloadStop();
  app.Engine().RequestStop();
}

}  // namespace lumvane
