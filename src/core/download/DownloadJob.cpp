/*
 * Runs the download job on its own thread: OnDownload either starts DownJobFunc or, while a job
 * runs, passes a stop request to the dialog and the engine. DownJobFunc checks the save path,
 * gathers the ticked albums and walks them, either one at a time on this thread (DownloadOneByOne)
 * or through an AlbumPipeline when more than one thread is set. Each album's pictures are
 * collected and handed to DownloadAlbum, which runs the engine or writes an address list and
 * passes the report to FinishDownloadedAlbum. On every way out, DownJobFunc sets DownloadState
 * back to DOWNLOAD_IDLE, on the normal path as its last step.
 */
#include "download/DownloadJob.h"

#include <vector>

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "download/AlbumCollection.h"
#include "download/AlbumEnd.h"
#include "download/AlbumPictureReaders.h"
#include "download/AlbumPipeline.h"
#include "download/DownloadBatch.h"
#include "download/DownloadContext.h"
#include "download/DownloadEngine.h"
#include "download/DownloadTexts.h"
#include "download/PictureNaming.h"
#include "download/SessionExpiry.h"
#include "platform/Clock.h"
#include "platform/FileTimes.h"
#include "settings/SettingsFile.h"
#include "settings/SiteKind.h"
#include "table/MyGridCtrl.h"
#include "web/PageFetcher.h"
#include "web/RequestGate.h"

namespace lumvane {
namespace {

// Disabled while the job runs and enabled again at its end; the Download button is not among them.
constexpr int kControlsOfRunningLook[] = {IDC_SOURCE,    IDC_GET_ALBUMS,   IDC_CHOOSE_FOLDER, IDC_ADDRESS,
                                          IDC_SAVE_PATH, IDC_PRAISE_LINK1, IDC_PRAISE_LINK2,  IDC_PRAISE_LINK3};

void ShowMessage(CLumvaneDlg& dlg, const char16_t* text) {
  dlg.Port().MessageBox(QString::fromUtf16(text), CLumvaneDlg::ProductName(), MessageButtons::Ok);
}

void SetRunningLook(DialogPort& port, bool running) {
  // The button keeps working while the job runs, showing the stop caption, so a second press
  // reaches OnDownload as a stop request.
  port.SetControlText(IDC_DOWNLOAD, QString::fromUtf16(running ? kStopDownloadCaption : kDownloadCaption));
  for (int id : kControlsOfRunningLook) port.EnableControl(id, !running);
}

// The albums ticked in the table, in table order.
std::vector<int> ChosenAlbums(CLumvaneDlg& dlg) {
  std::vector<int> chosen;
  const int albumCount = dlg.Albums.Count();
  const bool thumbnails = dlg.ThumbView;
  dlg.Port().WithTable([&](CMyGridCtrl& table) {
    if (!thumbnails) {
      // List view: each selected row's first cell holds an album index. Starting after the last
      // fixed row skips the header rows, and indexes outside the album list are dropped.
      for (int row = table.NextSelectedRow(table.GetFixedRowCount() - 1); row >= 0; row = table.NextSelectedRow(row)) {
        const qintptr index = table.CellAt(row, 0)->GetData();
        if (index >= 0 && index < albumCount) chosen.push_back(static_cast<int>(index));
      }
      return;
    }
    // Thumbnail view: albums fill the grid row by row, so cells are read in that order and the
    // walk ends after albumCount cells. With 7 albums in 3 columns, it reads 3, 3 and then 1 cell,
    // so the two empty cells of row 2 are never read.
    int visited = 0;
    for (int row = 0; row < table.GetRowCount() && visited < albumCount; ++row) {
      for (int col = 0; col < table.GetColumnCount() && visited < albumCount; ++col, ++visited) {
        const qintptr index = table.CellAt(row, col)->GetData();
        if (table.IsCellSelected(row, col) && index >= 0 && index < albumCount)
          chosen.push_back(static_cast<int>(index));
      }
    }
  });
  return chosen;
}

QString FinishedStatus(const DownloadJobState& state) {
  // Picks one of four texts. With 2 failed pictures and 1 unread list page, the first branch fills
  // %1 with 2 and %2 with 1.
  const auto unread = static_cast<int>(state.unreadPages.size());
  if (state.failed > 0 && unread > 0) return QString::fromUtf16(kFinishedWithBothStatus).arg(state.failed).arg(unread);
  if (state.failed > 0) return QString::fromUtf16(kFinishedWithFailuresStatus).arg(state.failed);
  if (unread > 0) return QString::fromUtf16(kFinishedWithUnreadListsStatus).arg(unread);
  return QString::fromUtf16(kDownloadFinishedStatus);
}

// The engine could not start: none of the album's pictures was fetched.
DownloadRunReport NothingFetched(const DownloadBatch& batch) {
  DownloadRunReport report;
  // Every picture counts as failed, with reason Aborted, so the job's totals and failure list
  // still cover the album. The results are sized to the batch so that indexes match.
  report.total = report.failed = batch.Count();
  report.results.assign(static_cast<size_t>(batch.Count()), PictureResult::Failed);
  for (int i = 0; i < batch.Count(); ++i) {
    PictureFailure failure;
    failure.index = i;
    failure.address = batch.Urls()[i];
    failure.reason = TransferFailure::Aborted;
    report.failures.push_back(std::move(failure));
  }
  return report;
}

void DownloadAlbum(DownloadContext& job, AlbumCollection& collection, RequestGate& gate) {
  CLumvaneDlg& dlg = job.dlg;
  DownloadBatch& batch = collection.batch;
  DialogPort& port = dlg.Port();
  // List-only mode writes the album's address list and fetches nothing.
  if (dlg.Settings.Options(dlg.CurrentSiteKind) & OPT_LIST_ONLY) {
    WriteAddressList(job, collection);
    return;
  }
  MakeAlbumFolder(batch.folder);
  port.SetControlText(IDC_STATUS2, QString::fromUtf16(kDownloadStartedStatus));
  const auto stopRequested = [&dlg] { return dlg.DownloadStopRequested(); };
  DownloadRunReport report;
  // The same gate and session as the collecting are used, so picture requests share its pace and
  // sign-in handling. Run is false only when no worker thread could start.
  if (!job.engine.Run(batch, job.state.engineParams, port, IDC_STATUS2, stopRequested, &report, &gate,
                      collection.session)) {
    ShowMessage(dlg, kEngineFailedMessage);
    FinishDownloadedAlbum(job, collection, NothingFetched(batch), true);
    return;
  }
  // Read after Run returns. A stop here means Run returned at the end of the next running picture,
  // while the others may still be in flight.
  const bool stopped = dlg.DownloadStopRequested();
  if (stopped) {
    // The pictures in flight finish on their own; what they save must be
    // known, or a later skip-old run would fetch them again.
    job.engine.WaitForLateWorkers();
    report = job.engine.LastRunReport();
  }
  const int failed = FinishDownloadedAlbum(job, collection, report, stopped);
  if (failed > 0) port.SetControlText(IDC_STATUS2, QString::fromUtf16(kAlbumFailuresStatus).arg(failed));
}

// One thread: each album is listed whole and then downloaded, one picture
// after the other with a pause between them, as a site that wants a slow
// pace expects.
void DownloadOneByOne(DownloadContext& job, const QString& path) {
  CLumvaneDlg& dlg = job.dlg;
  DialogPort& port = dlg.Port();
  DownloadJobState& state = job.state;
  const int chosenCount = static_cast<int>(state.chosenAlbums.size());
  AlbumCollection::Hooks hooks;
  hooks.stopRequested = [&dlg] { return dlg.DownloadStopRequested(); };
  hooks.collected = [&port](int count) { port.SetControlText(IDC_STATUS2, CollectedStatus(count)); };
  // The stop test is shared with the collecting hooks, and back-off follows the engine's setting.
  RequestGate gate(1, job.engine.PoliteBackOff(), hooks.stopRequested);
  gate.SetSlowDownNotice([&port](int seconds) { port.SetControlText(IDC_STATUS2, SlowDownStatus(seconds)); });
  // One instance for the whole job, so the unanswered sign-in page read after the loop covers
  // every album.
  SessionExpiry session(port, gate, dlg.Sites());
  std::unique_ptr<PageFetcher> fetcher;  // one for the job, so its connection is reused
  // A stop is checked before each album, and again before its download begins.
  for (int k = 0; k < chosenCount && !dlg.DownloadStopRequested(); ++k) {
    state.albumPosition = k + 1;
    port.SetControlText(IDC_STATUS1, AlbumPositionStatus(k + 1, chosenCount));
    port.SetControlText(IDC_STATUS2, QStringLiteral("......"));
    // Made at the first album and kept for the rest.
    if (!fetcher) {
      fetcher = dlg.NewFetcher();
      fetcher->SetGate(&gate);
    }
    AlbumCollection collection(dlg, state.chosenAlbums[static_cast<size_t>(k)], path, hooks);
    collection.session = &session;
    CollectPictures(collection, *fetcher);
    NoteCollectingEnd(job, collection);
    if (collection.batch.Count() > 0 && !dlg.DownloadStopRequested()) DownloadAlbum(job, collection, gate);
    // job.batch ends as the last walked album's batch, and DownJobFunc opens its folder at the
    // end.
    job.batch = collection.batch;
  }
  state.signInPage = session.Unanswered();
}

}  // namespace

void OnDownload(DownloadContext& job) {
  CLumvaneDlg& dlg = job.dlg;
  // Any state but idle means a job is running, so the press is a stop. The engine is told too, so
  // that it starts no further picture.
  if (dlg.DownloadState != DOWNLOAD_IDLE) {
    dlg.RequestDownloadStop();
    job.engine.RequestStop();
    return;
  }
  // Refused while the album-list job fills the album list or a thumbnail
  // conversion works on the table.
  if (!dlg.BeginDownloadJob()) return;
  if (!dlg.DownloadJob.Start([&job] { DownJobFunc(job); })) {
    // The state taken by BeginDownloadJob is handed back, since no job thread will clear it.
    dlg.DownloadState = DOWNLOAD_IDLE;
    ShowMessage(dlg, kJobThreadFailedMessage);
  }
}

void DownJobFunc(DownloadContext& job) {
  CLumvaneDlg& dlg = job.dlg;
  DialogPort& port = dlg.Port();
  DownloadJobState& state = job.state;
  // Counts of the previous job are cleared first, since front ends read them once the job is over.
  state.Reset();
  LoadExtensionSettings(dlg.ProgramFolder, dlg.Extension);
  QString path = port.ControlText(IDC_SAVE_PATH).trimmed();
  if (path.isEmpty()) {
    ShowMessage(dlg, kNoSavePathMessage);
    dlg.DownloadState = DOWNLOAD_IDLE;
    return;
  }
  // Adds the owner and tag folders to the typed path.
  path = SaveRoot(dlg, path);
  if (!EnsureFolderPath(port, path)) {
    ShowMessage(dlg, kBadSavePathMessage);
    dlg.DownloadState = DOWNLOAD_IDLE;
    return;
  }
  SetPathTimes(path, NowUtcSeconds(), true);

  // The state was taken by the handler; a stop pressed since stays.
  SetRunningLook(port, true);
  DownloadBatch& batch = job.batch;
  batch.folder = path;
  state.started = true;
  state.saveRoot = path;
  state.engineParams = dlg.Settings.Params(dlg.CurrentSiteKind);
  state.chosenAlbums = ChosenAlbums(dlg);
  const int chosenCount = static_cast<int>(state.chosenAlbums.size());
  dlg.Albums.chosenCount = chosenCount;
  state.albumCount = chosenCount;
  // With nothing chosen, the message is shown but the job still runs to its normal end, restoring
  // the controls and the status lines.
  if (chosenCount == 0) ShowMessage(dlg, kNoAlbumChosenMessage);

  // A thread count of 0 or less counts as 1: 0 walks the albums one by one, while 4 gives a
  // pipeline with 4.
  if (std::max<int>(state.engineParams.threadCount, 1) == 1) {
    DownloadOneByOne(job, path);
  } else {
    AlbumPipeline pipeline(job, path, state.engineParams.threadCount);
    if (!pipeline.Run()) ShowMessage(dlg, kEngineFailedMessage);
  }

  state.stopped = dlg.DownloadStopRequested();
  SetRunningLook(port, false);
  port.SetControlText(IDC_STATUS1, FinishedStatus(state));
  port.SetControlText(IDC_STATUS2, QString());
  // The folder is opened only when some picture was collected and the option is on.
  if (state.total > 0 && (dlg.Settings.Options(dlg.CurrentSiteKind) & OPT_OPEN_FOLDER)) {
    port.OpenInShell(batch.folder);
  }
  // Cleared last: after it nothing of this job touches the window.
  dlg.DownloadState = DOWNLOAD_IDLE;
}

}  // namespace lumvane
