#pragma once
// The main window's model: everything the jobs read and write on the window
// besides its controls. Front ends own one and implement its DialogPort.
// docs/architecture.md lists which thread owns each member.

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

#include "app/AlbumRecord.h"
#include "app/DialogPort.h"
#include "app/JobServices.h"
#include "app/JobThread.h"
#include "app/RemoteConfig.h"
#include "settings/ExtensionSettings.h"
#include "settings/SettingsStore.h"
#include "web/SiteConfig.h"

namespace lumvane {

class PageFetcher;

// Values of ListState.
enum ListStateValue : quint8 { LIST_IDLE = 0, LIST_RUNNING = 1, LIST_STOP_REQUESTED = 2 };
// Values of DownloadState.
enum DownloadStateValue : quint8 {
  DOWNLOAD_IDLE = 0,
  DOWNLOAD_RUNNING = 1,
  DOWNLOAD_STOP_REQUESTED = 3,
};
// Values of ViewState.
enum ViewStateValue : quint8 { VIEW_IDLE = 0, VIEW_CONVERTING = 1, VIEW_STOP_REQUESTED = 2 };
// Values of ListKind.
enum ListKindValue : int { LISTKIND_UNDECIDED = -1, LISTKIND_RENREN = 0, LISTKIND_ZHAN = 10 };

class CLumvaneDlg {
 public:
  CLumvaneDlg(JobServices& services, DialogPort& port, QString programFolder);
  // Closes as StopJobs does.
  ~CLumvaneDlg();
  CLumvaneDlg(const CLumvaneDlg&) = delete;
  CLumvaneDlg& operator=(const CLumvaneDlg&) = delete;

  DialogPort& Port() { return port_; }
  const SiteConfig& Sites() const;
  // The configured scheme and host + path.
  QString SiteUrl(SiteHost host, const QString& path) const;
  std::unique_ptr<PageFetcher> NewFetcher() const;
  // Saves the picture at `url` as `file`; false when it could not.
  bool FetchPicture(const QString& url, const QString& file) { return services_.FetchPicture(url, file); }
  // Caption of the program's message boxes.
  static QString ProductName();

  // Reads "soft.dat" (repairing and writing it back) and hands both
  // histories to their boxes as suggestions. Window's thread.
  void LoadSettings();
  void SaveSettings();
  // Adds `text` to a history; when it is new, also to the box `boxId` as a
  // suggestion, and saves the settings. Window's thread.
  bool RememberHistory(int which, int boxId, const QString& text);

  // The start of a job, taken by its button's handler on the window's
  // thread before the job's thread starts: the job's state moves from idle
  // to running unless another job or a thumbnail conversion is running.
  // False, and nothing changed, when the job may not start.
  bool BeginListJob();
  bool BeginDownloadJob();
  bool BeginViewConversion();
  // A second press of a job's button. A stop request is never taken back
  // while the job runs; a job that is idle stays idle.
  void RequestListStop();
  void RequestDownloadStop();
  void RequestViewStop();
  bool DownloadStopRequested() const { return DownloadState == DOWNLOAD_STOP_REQUESTED; }

  // Closing, on the window's thread: the port's closing state (so that no
  // job waits on the window any more), stop requests for every job and the
  // view conversion, the engine's stop, the transfers' abort, then their
  // threads are joined.
  void StopJobs();

  // Job state bytes, written by one thread and polled by others; they are
  // changed only through the calls above and by each job's end.
  std::atomic<quint8> StartupDone{0};
  std::atomic<quint8> ListState{LIST_IDLE};
  std::atomic<quint8> DownloadState{DOWNLOAD_IDLE};
  std::atomic<quint8> ViewState{VIEW_IDLE};
  std::atomic<bool> ThumbView{false};

  std::atomic<int> CurrentSiteKind{0};
  int ListKind = LISTKIND_UNDECIDED;

  // Working texts of the jobs and readers.
  QString OwnerName;
  QString TagName;
  QString ReaderText1;
  QString ReaderText2;
  QString RowFilter;
  // The album-list job's page fetches: how many brought an answer, and the
  // network's words for the last one that got none at all.
  int ListPagesRead = 0;
  QString ListNetworkError;
  const QString ProgramFolder;  // ends with the directory separator

  AlbumList Albums;
  RemoteConfig Config;  // filled by the start-up thread before WM_STARTUP_DONE
  SettingsStore Settings;
  ExtensionSettings Extension;

  JobThread ListJob;
  JobThread DownloadJob;
  JobThread ViewJob;  // the thumbnail view's conversion

 private:
  // Moves `state` from `from` to `to` when it holds `from`.
  static bool Advance(std::atomic<quint8>& state, quint8 from, quint8 to);

  JobServices& services_;
  DialogPort& port_;
  // Held while a handler checks the other jobs' states and takes its own,
  // so that two handlers racing cannot both start.
  std::mutex jobStartMutex_;
};

}  // namespace lumvane
