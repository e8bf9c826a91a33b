#include "download/DownloadJob.h"

#include <vector>

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "download/AlbumPictureReaders.h"
#include "download/DownloadBatch.h"
#include "download/DownloadContext.h"
#include "download/DownloadEngine.h"
#include "download/DownloadLists.h"
#include "download/DownloadTexts.h"
#include "download/NameFitting.h"
#include "download/PictureNaming.h"
#include "platform/Clock.h"
#include "platform/FileTimes.h"
#include "platform/PathSeparator.h"
#include "settings/SettingsFile.h"
#include "settings/SiteKind.h"
#include "table/MyGridCtrl.h"

namespace lumvane {
namespace {

constexpr int kControlsOfRunningLook[] = {IDC_SOURCE,    IDC_GET_ALBUMS,   IDC_CHOOSE_FOLDER, IDC_ADDRESS,
                                          IDC_SAVE_PATH, IDC_PRAISE_LINK1, IDC_PRAISE_LINK2,  IDC_PRAISE_LINK3};
constexpr int kLastSiteKind = 19;

void ShowMessage(CLumvaneDlg& dlg, const char16_t* text) {
  dlg.Port().MessageBox(QString::fromUtf16(text), dlg.ProductName(), MessageButtons::Ok);
}

void SetRunningLook(DialogPort& port, bool running) {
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
      for (int row = table.NextSelectedRow(table.GetFixedRowCount() - 1); row >= 0; row = table.NextSelectedRow(row)) {
        const qintptr index = table.CellAt(row, 0)->GetData();
        if (index >= 0 && index < albumCount) chosen.push_back(static_cast<int>(index));
      }
      return;
    }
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

// Fills the batch with the album's pictures, falling back from one reader
// to the next while none was found.
void CollectPictures(DownloadContext& job, int albumIndex) {
  CLumvaneDlg& dlg = job.dlg;
  const int kind = dlg.CurrentSiteKind;
  if (kind > kLastSiteKind) {
    ShowMessage(dlg, kBadSiteKindMessage);
    return;
  }
  if (kind != SITE_RENREN) return;  // no reader exists for the other sites
  const DownloadBatch& batch = job.batch;
  if (dlg.ListKind == LISTKIND_RENREN) {
    for (auto reader : {ReadRenrenAlbumV7, ReadRenrenAlbumAjax, ReadRenrenAlbumPage}) {
      reader(job, albumIndex);
      // A reader that met the last download's first picture has found the
      // album's new pictures, if any: the next one would only collect the
      // album afresh, into a folder below this one.
      if (batch.Count() > 0 || dlg.DownloadState != DOWNLOAD_RUNNING) break;
    }
  } else if (dlg.ListKind == LISTKIND_ZHAN) {
    ReadZhanAlbum(job, albumIndex);
  }
  if (dlg.DownloadState == DOWNLOAD_STOP_COLLECTING) ++job.state.albumsAtMarker;
}

// Adds a run's outcome to the job's, and remembers which files it saved so
// that a later skip-old run need not fetch them again.
void TakeReport(DownloadContext& job, const DownloadRunReport& report) {
  DownloadJobState& state = job.state;
  const DownloadBatch& batch = job.batch;
  state.saved += report.saved;
  state.present += report.present;
  state.filtered += report.filtered;
  state.failed += report.failed;
  state.failures.insert(state.failures.end(), report.failures.begin(), report.failures.end());
  if (report.saved == 0) return;
  for (int i = 0; i < batch.Count(); ++i) {
    if (report.results[static_cast<size_t>(i)] != PictureResult::Saved) continue;
    state.savedRecord.Note(batch.Urls()[i], batch.Names()[i]);
  }
  state.savedRecord.Save(batch.folder);
}

// The engine could not start: none of the album's pictures was fetched.
DownloadRunReport NothingFetched(const DownloadBatch& batch) {
  DownloadRunReport report;
  report.total = report.failed = batch.Count();
  report.results.assign(static_cast<size_t>(batch.Count()), PictureResult::Failed);
  for (int i = 0; i < batch.Count(); ++i)
    report.failures.push_back({i, batch.Urls()[i], TransferFailure::Aborted, 0, {}});
  return report;
}

void DownloadAlbum(DownloadContext& job, int albumIndex) {
  CLumvaneDlg& dlg = job.dlg;
  DownloadBatch& batch = job.batch;
  DialogPort& port = dlg.Port();
  const quint16 options = dlg.Settings.Options(dlg.CurrentSiteKind);
  const ST_PERLISTRECORD& album = dlg.Albums.At(albumIndex);
  job.state.total += batch.Count();
  if (options & OPT_LIST_ONLY) {
    const QString list = AlbumFilePath(batch.folder, album.strName, QStringLiteral(".lst"));
    if (!WriteUrlList(batch, list)) job.state.unwrittenLists.append(list);
    return;
  }
  port.SetControlText(IDC_STATUS2, QString::fromUtf16(kDownloadStartedStatus));
  const auto stopRequested = [&dlg] { return dlg.DownloadStopRequested(); };
  DownloadRunReport report;
  if (!job.engine.Run(batch, job.state.engineParams, port, IDC_STATUS2, stopRequested, &report)) {
    ShowMessage(dlg, kEngineFailedMessage);
    TakeReport(job, NothingFetched(batch));
    return;
  }
  if (dlg.DownloadStopRequested()) {
    // The pictures in flight finish on their own; what they save must be
    // known, or a later skip-old run would fetch them again.
    job.engine.WaitForLateWorkers();
    report = job.engine.LastRunReport();
  }
  // The marker tells the next skip-old run where to stop collecting, so it
  // moves only when no picture of the album is missing.
  if (!dlg.DownloadStopRequested() && report.Complete()) WriteDownloadMarker(batch.Urls().front(), batch.folder);
  if (options & OPT_FIX_FORMAT) FixPictureFormats(batch);
  if (options & OPT_FIX_ORDER) FixPictureOrder(batch);
  TakeReport(job, report);
  if (report.failed > 0) port.SetControlText(IDC_STATUS2, QString::fromUtf16(kAlbumFailuresStatus).arg(report.failed));
}

}  // namespace

void OnDownload(DownloadContext& job) {
  CLumvaneDlg& dlg = job.dlg;
  if (dlg.DownloadState != DOWNLOAD_IDLE) {
    dlg.RequestDownloadStop();
    job.engine.RequestStop();
    return;
  }
  // Refused while the album-list job fills the album list or a thumbnail
  // conversion works on the table.
  if (!dlg.BeginDownloadJob()) return;
  if (!dlg.DownloadJob.Start([&job] { DownJobFunc(job); })) {
    dlg.DownloadState = DOWNLOAD_IDLE;
    ShowMessage(dlg, kJobThreadFailedMessage);
  }
}

void DownJobFunc(DownloadContext& job) {
  CLumvaneDlg& dlg = job.dlg;
  DialogPort& port = dlg.Port();
  DownloadJobState& state = job.state;
  state.Reset();
  LoadExtensionSettings(dlg.ProgramFolder, dlg.Extension);
  QString path = port.ControlText(IDC_SAVE_PATH).trimmed();
  if (path.isEmpty()) {
    ShowMessage(dlg, kNoSavePathMessage);
    dlg.DownloadState = DOWNLOAD_IDLE;
    return;
  }
  if (!EndsWithSeparator(path)) path.append(QChar(kPathSeparator));
  path += dlg.OwnerName + dlg.TagName;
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
  if (chosenCount == 0) ShowMessage(dlg, kNoAlbumChosenMessage);

  for (int k = 0; k < chosenCount && !dlg.DownloadStopRequested(); ++k) {
    const int albumIndex = state.chosenAlbums[static_cast<size_t>(k)];
    state.albumPosition = k + 1;
    batch.Clear();
    batch.folder = path;
    state.savedRecord.Clear();
    dlg.ResumeCollecting();
    port.SetControlText(IDC_STATUS1,
                        u"正在下载第" + QString::number(k + 1) + u'/' + QString::number(chosenCount) + u"个图集");
    port.SetControlText(IDC_STATUS2, QStringLiteral("......"));
    CollectPictures(job, albumIndex);
    state.nameList.Close();
    if (batch.Count() > 0 && !dlg.DownloadStopRequested()) DownloadAlbum(job, albumIndex);
  }

  state.stopped = dlg.DownloadStopRequested();
  SetRunningLook(port, false);
  port.SetControlText(IDC_STATUS1, state.failed > 0 ? QString::fromUtf16(kFinishedWithFailuresStatus).arg(state.failed)
                                                    : QString::fromUtf16(kDownloadFinishedStatus));
  port.SetControlText(IDC_STATUS2, QString());
  if (state.total > 0 && (dlg.Settings.Options(dlg.CurrentSiteKind) & OPT_OPEN_FOLDER)) {
    port.OpenInShell(batch.folder);
  }
  // Cleared last: after it nothing of this job touches the window.
  dlg.DownloadState = DOWNLOAD_IDLE;
}

}  // namespace lumvane
