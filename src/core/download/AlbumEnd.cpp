#include "download/AlbumEnd.h"

#include "app/LumvaneDlg.h"
#include "download/AlbumCollection.h"
#include "download/Aria2List.h"
#include "download/DownloadContext.h"
#include "download/DownloadEngine.h"
#include "download/DownloadLists.h"
#include "download/NameFitting.h"
#include "download/PictureNaming.h"
#include "platform/Clock.h"
#include "web/CookieHeader.h"
#include "web/HttpSession.h"

namespace lumvane {
namespace {

// Adds the album's outcome to the job's, and remembers which files it saved
// so that a later skip-old run need not fetch them again.
void TakeReport(DownloadJobState& state, AlbumCollection& collection, const DownloadRunReport& report) {
  const DownloadBatch& batch = collection.batch;
  state.saved += report.saved;
  state.present += report.present;
  state.filtered += report.filtered;
  state.failed += report.failed;
  state.failures.insert(state.failures.end(), report.failures.begin(), report.failures.end());
  if (report.saved == 0) return;
  SavedPictureRecord& record = collection.savedRecord;
  for (int i = 0; i < batch.Count() && i < static_cast<int>(report.results.size()); ++i) {
    if (report.results[static_cast<size_t>(i)] != PictureResult::Saved) continue;
    record.Note(batch.Urls()[i], batch.Names()[i]);
  }
  record.Save(batch.folder);
}

// The aria2 input list, when the front end asks for one, with the cookies
// the program's jar holds now.
void WriteAria2ListWhenAsked(DownloadContext& job, const AlbumCollection& collection) {
  if (!job.aria2List) return;
  const DownloadBatch& batch = collection.batch;
  const QString list = AlbumFilePath(batch.folder, collection.album.strName, QString::fromUtf16(kAria2ListExtension));
  const QList<QByteArray> cookies = job.engine.Session().ExportCookies();
  const qint64 now = NowUtcSeconds();
  const auto cookieFor = [&](const QString& address) { return CookieHeaderValue(cookies, address, now); };
  if (!MakeAlbumFolder(batch.folder) || !WriteAria2List(batch, list, cookieFor)) job.state.unwrittenLists.append(list);
}

}  // namespace

void NoteCollectingEnd(DownloadContext& job, const AlbumCollection& collection) {
  if (collection.markerMet) ++job.state.albumsAtMarker;
}

void WriteAddressList(DownloadContext& job, const AlbumCollection& collection) {
  const DownloadBatch& batch = collection.batch;
  job.state.total += batch.Count();
  const QString list = AlbumFilePath(batch.folder, collection.album.strName, QStringLiteral(".lst"));
  if (!MakeAlbumFolder(batch.folder) || !WriteUrlList(batch, list)) job.state.unwrittenLists.append(list);
  WriteAria2ListWhenAsked(job, collection);
  WriteNameList(collection);
}

int FinishDownloadedAlbum(DownloadContext& job, AlbumCollection& collection, const DownloadRunReport& report,
                          bool stopped) {
  DownloadBatch& batch = collection.batch;
  CLumvaneDlg& dlg = job.dlg;
  const quint16 options = dlg.Settings.Options(dlg.CurrentSiteKind);
  job.state.total += batch.Count();
  MakeAlbumFolder(batch.folder);
  // The marker tells the next skip-old run where to stop collecting, so it
  // moves only when no picture of the album is missing, neither one that
  // failed nor one beyond a picture-list page that could not be read.
  if (!stopped && report.Complete() && collection.unreadPage.isEmpty())
    WriteDownloadMarker(batch.Urls().front(), batch.folder);
  if (!collection.unreadPage.isEmpty()) job.state.unreadPages.append(collection.unreadPage);
  // The names as saved, before the fixes change them: aria2c fixes nothing.
  // A stopped album's list would be partial.
  if (!stopped) WriteAria2ListWhenAsked(job, collection);
  if (options & OPT_FIX_FORMAT) FixPictureFormats(batch);
  if (options & OPT_FIX_ORDER) FixPictureOrder(batch);
  TakeReport(job.state, collection, report);
  WriteNameList(collection);
  return report.failed;
}

}  // namespace lumvane
