/*
 * Holds the model's job state and passes the site configuration, fetchers and picture fetches
 * through to JobServices. A job moves its state byte from idle to running only under
 * jobStartMutex_ and only while the other two states are idle. Stop requests move running to a
 * stop state by compare-and-swap. StopJobs, also run by the destructor, closes the port, requests
 * every stop, stops the engine and transfers, and then joins the three threads.
 */
#include "app/LumvaneDlg.h"

#include "app/ControlIds.h"
#include "web/PageFetcher.h"
#include "web/SiteConfig.h"

namespace lumvane {

CLumvaneDlg::CLumvaneDlg(JobServices& services, DialogPort& port, QString programFolder)
    : ProgramFolder(std::move(programFolder)), services_(services), port_(port) {}

CLumvaneDlg::~CLumvaneDlg() { StopJobs(); }

const SiteConfig& CLumvaneDlg::Sites() const { return services_.Sites(); }

QString CLumvaneDlg::SiteUrl(SiteHost host, const QString& path) const { return Sites().Url(host, path); }

std::unique_ptr<PageFetcher> CLumvaneDlg::NewFetcher() const { return services_.NewFetcher(); }

QString CLumvaneDlg::ProductName() { return QStringLiteral("Lumvane 人人网相册批量下载"); }

void CLumvaneDlg::LoadSettings() {
  Settings.Load(ProgramFolder);
  // Each box receives its own history as candidates; empty history slots are skipped, so a history
  // with two filled entries adds two suggestions.
  const std::pair<int, int> boxes[] = {{IDC_ADDRESS, SettingsBlock::ADDRESS_HISTORY},
                                       {IDC_SAVE_PATH, SettingsBlock::PATH_HISTORY}};
  for (const auto& [box, which] : boxes) {
    port_.ClearCandidates(box);
    for (int i = 0; i < SettingsBlock::kHistoryEntries; ++i) {
      const QString entry = Settings.HistoryEntry(which, i);
      if (!entry.isEmpty()) port_.AddCandidate(box, entry);
    }
  }
}

void CLumvaneDlg::SaveSettings() { Settings.Save(ProgramFolder); }

bool CLumvaneDlg::RememberHistory(int which, int boxId, const QString& text) {
  // When the text is not new, the box and the settings file are left untouched.
  if (!Settings.AddHistory(which, text)) return false;
  port_.AddCandidate(boxId, text);
  SaveSettings();
  return true;
}

bool CLumvaneDlg::Advance(std::atomic<quint8>& state, quint8 from, quint8 to) {
  // Writes only when state equals `from`; `from` is a local copy, so the value written into it on
  // failure is thrown away. RequestListStop on an idle list, for example, leaves LIST_IDLE.
  return state.compare_exchange_strong(from, to);
}

bool CLumvaneDlg::BeginListJob() {
  std::lock_guard lock(jobStartMutex_);
  // The checks of the other states and the Advance happen under one lock, so two handlers cannot
  // each see the other idle and both start.
  if (DownloadState != DOWNLOAD_IDLE || ViewState != VIEW_IDLE) return false;
  return Advance(ListState, LIST_IDLE, LIST_RUNNING);
}

bool CLumvaneDlg::BeginDownloadJob() {
  std::lock_guard lock(jobStartMutex_);
  if (ListState != LIST_IDLE || ViewState != VIEW_IDLE) return false;
  return Advance(DownloadState, DOWNLOAD_IDLE, DOWNLOAD_RUNNING);
}

bool CLumvaneDlg::BeginViewConversion() {
  std::lock_guard lock(jobStartMutex_);
  if (ListState != LIST_IDLE || DownloadState != DOWNLOAD_IDLE) return false;
  return Advance(ViewState, VIEW_IDLE, VIEW_CONVERTING);
}

void CLumvaneDlg::RequestListStop() { Advance(ListState, LIST_RUNNING, LIST_STOP_REQUESTED); }

void CLumvaneDlg::RequestDownloadStop() { Advance(DownloadState, DOWNLOAD_RUNNING, DOWNLOAD_STOP_REQUESTED); }

void CLumvaneDlg::RequestViewStop() { Advance(ViewState, VIEW_CONVERTING, VIEW_STOP_REQUESTED); }

void CLumvaneDlg::StopJobs() {
  // The port closes first, and the engine stops and the transfers abort before the joins, so jobs
  // waiting on the window, on the pause between pictures or on a transfer can return.
  port_.BeginClosing();
  RequestListStop();
  RequestDownloadStop();
  RequestViewStop();
  services_.StopEngine();
  services_.AbortTransfers();
  ListJob.Join();
  DownloadJob.Join();
  ViewJob.Join();
}

}  // namespace lumvane
