#include "cli/CliCommands.h"

#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "catalogue/AlbumTableRows.h"
#include "cli/CliInterruption.h"
#include "cli/CliOutput.h"
#include "cli/CliSession.h"
#include "cli/FirefoxCookies.h"
#include "cli/SampleSiteDemo.h"
#include "download/DownloadEngine.h"
#include "settings/ExtraOptions.h"
#include "table/MyGridCtrl.h"
#include "web/HttpSession.h"

namespace lumvane {
namespace {

// Keeps a session attached to the signals while it lives.
class Attached {
 public:
  Attached(CliInterruption& interruption, CliSession& session) : interruption_(interruption) {
    interruption_.Attach(&session);
  }
  ~Attached() { interruption_.Attach(nullptr); }
  Attached(const Attached&) = delete;
  Attached& operator=(const Attached&) = delete;

 private:
  CliInterruption& interruption_;
};

// The download flags count for this run only: they are applied after the
// album-list job, which may save the settings.
void ApplyRunOverrides(CLumvaneDlg& dlg, const CliOptions& options) {
  const int kind = dlg.CurrentSiteKind;
  DownloadParams params = dlg.Settings.Params(kind);
  if (options.threads) params.threadCount = static_cast<quint16>(*options.threads);
  if (options.timeoutSec) params.timeoutSec = static_cast<quint16>(*options.timeoutSec);
  if (options.minKb) params.minSizeK = static_cast<quint16>(*options.minKb);
  if (options.maxKb) params.maxSizeK = static_cast<quint16>(*options.maxKb);
  dlg.Settings.SetParams(kind, params);
  quint16 flags = dlg.Settings.Options(kind);
  if (options.listOnly) flags |= OPT_LIST_ONLY;
  if (options.nameList) flags |= OPT_NAME_LIST;
  if (options.fixFormat) flags |= OPT_FIX_FORMAT;
  if (options.fixOrder) flags |= OPT_FIX_ORDER;
  if (options.skipOld) flags |= OPT_SKIP_OLD;
  dlg.Settings.SetOptions(kind, flags);
}

// Ticks the rows numbered in `list` ("1,3-5"), or every row. A row the
// list does not have is a usage error, found before anything is written.
bool TickRows(CliSession& session, const QString& list, int rowCount) {
  const std::vector<int> rows = list.isEmpty() ? std::vector<int>() : ParseAlbumRows(list).value_or(std::vector<int>());
  for (int row : rows) {
    if (row <= rowCount) continue;
    QTextStream(stderr) << UsageError(
        QStringLiteral("--albums names album %1, but the list has %2").arg(row).arg(rowCount),
        QStringLiteral("download"));
    return false;
  }
  session.port.WithTable([&](CMyGridCtrl& table) { TickAlbumRows(table, rows); });
  return true;
}

QStringList SiteHosts(const SiteConfig& sites) {
  return {sites.mainHost, sites.pageHost, sites.photoHost, sites.zhanHost};
}

// Puts the site's cookies of the user's browser into the jar for this run;
// the jar is then saved no more, so they never reach a file. False, after
// saying why, when they cannot be read.
bool BorrowBrowserCookies(CliSession& session, const CliOptions& options) {
  if (options.cookiesFromBrowser.isEmpty()) return true;
  QString name;
  ParseBrowserSpec(options.cookiesFromBrowser, name);
  QString error;
  const QString profile = FindFirefoxProfile(QDir::home().filePath(QStringLiteral(".mozilla/firefox")), name, error);
  const BrowserCookieRead read =
      profile.isEmpty() ? BrowserCookieRead{{}, error, {}} : ReadFirefoxCookies(profile, SiteHosts(session.app.sites));
  if (!read.error.isEmpty()) {
    session.port.PrintError(u"lumvane-cli: --cookies-from-browser: " + read.error);
    return false;
  }
  HttpSession& http = session.app.Http();
  http.KeepJarInMemory();
  const int taken = http.ImportCookies(read.lines);
  if (!options.quiet) {
    session.port.PrintError(QStringLiteral("lumvane-cli: %1 cookies of the site from Firefox (%2), for this run only")
                                .arg(taken)
                                .arg(QDir::toNativeSeparators(read.profileFolder)));
  }
  return true;
}

int Download(CliSession& session, const CliOptions& options, const QString& folder, CliInterruption& interruption) {
  const int found = session.ListAlbums(options.address);
  if (interruption.Requested()) return interruption.ExitStatus();
  if (found == 0) return kExitNothing;
  if (!TickRows(session, options.albums, found)) return kExitUsage;
  ApplyRunOverrides(session.dlg, options);
  // The window's switches hold here too; the flags add to them for this run.
  const ExtraOptions extras = LoadExtraOptions(session.dlg.ProgramFolder);
  session.download.aria2List = options.aria2 || extras.aria2List;
  session.app.Engine().SetPoliteBackOff(extras.politeBackOff && !options.noBackOff);
  session.Download(folder);
  PrintDownloadOutcome(session, options.listOnly);
  if (interruption.Requested()) return interruption.ExitStatus();
  return DownloadExitStatus(session.download.state);
}

}  // namespace

int RunList(const CliOptions& options, CliInterruption& interruption) {
  CliSession session(options);
  Attached attached(interruption, session);
  if (!BorrowBrowserCookies(session, options)) return kExitNothing;
  const int found = session.ListAlbums(options.address);
  const bool newCounts = !options.newFolder.isEmpty();
  bool counted = true;
  if (newCounts && found > 0) counted = ShowNewCounts(session, session.CountNewPictures(options.newFolder));
  if (options.json) {
    PrintAlbumJson(session, newCounts);
  } else if (options.csvFile != u"-") {
    PrintAlbumRows(session, newCounts);
  }
  bool written = true;
  if (!options.csvFile.isEmpty() && !WriteAlbumCsv(session, options.csvFile)) {
    session.port.PrintError(u"lumvane-cli: cannot write " + options.csvFile);
    written = false;
  }
  if (interruption.Requested()) return interruption.ExitStatus();
  if (found == 0 || !written) return kExitNothing;
  return counted ? kExitDone : kExitSomeFailed;
}

int RunDownload(const CliOptions& options, CliInterruption& interruption) {
  CliSession session(options);
  Attached attached(interruption, session);
  if (!BorrowBrowserCookies(session, options)) return kExitNothing;
  return Download(session, options, options.folder, interruption);
}

int RunDemo(const CliOptions& options, CliInterruption& interruption) {
  SampleSiteDemo demo;
  if (!demo.Start()) {
    QTextStream(stderr) << "lumvane-cli: the sample site could not start\n";
    return kExitNothing;
  }
  const QString folder = QDir(options.folder).absolutePath() + u'/';
  QTextStream(stdout) << "The bundled sample site serves on 127.0.0.1:" << demo.Port() << ".\n"
                      << "Listing and downloading the albums of " << demo.Addresses().size() << " addresses into "
                      << QDir::toNativeSeparators(folder) << "\n"
                      << Qt::flush;
  int status = kExitDone;
  for (const QString& address : demo.Addresses()) {
    if (interruption.Requested()) break;
    CliOptions run = options;
    run.address = address;
    CliSession session(run, demo.ConnectTo());
    Attached attached(interruption, session);
    status = std::max(status, Download(session, run, folder, interruption));
  }
  SampleSiteDemo::PrintSummary(folder);
  return interruption.Requested() ? interruption.ExitStatus() : status;
}

}  // namespace lumvane
