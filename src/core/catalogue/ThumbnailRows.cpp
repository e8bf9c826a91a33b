/*
 * Saves album covers under "tmp" in the program folder and shows each album's cell in the
 * thumbnail view. FetchCover downloads a cover to CoverFile's path. ShowAlbumThumbnail either
 * fetches the cover itself or takes the caller's result, reads the file back and gives its bytes
 * to the window. The window returns the thumbnail index kept in the record.
 */
#include "catalogue/ThumbnailRows.h"

#include <QDir>
#include <QFile>

#include "app/LumvaneDlg.h"
#include "platform/PathSeparator.h"
#include "table/MyGridCtrl.h"
#include "table/ThumbnailLayout.h"

namespace lumvane {
namespace {

// Covers are saved with a size limit; this only guards the read.
constexpr qint64 kCoverReadLimit = qint64{16} << 20;

QByteArray ReadCover(const QString& path) {
  QFile file(path);
  // A file that cannot be opened or is over the limit gives empty bytes.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kCoverReadLimit) return {};
  return file.readAll();
}

}  // namespace

QString CoverFile(const CLumvaneDlg& dlg, int index) {
  // The folder must already end in a separator, since none is added before "tmp"; for index 7 this
  // gives ProgramFolder + "tmp/7.jpg" on a slash platform.
  return dlg.ProgramFolder + u"tmp" + QChar(kPathSeparator) + QString::number(index) + u".jpg";
}

bool NeedsCover(const CLumvaneDlg& dlg, int index) {
  const ST_PERLISTRECORD& record = dlg.Albums.At(index);
  return record.nThumbIndex < 0 && !record.strCoverUrl.isEmpty();
}

bool FetchCover(CLumvaneDlg& dlg, int index) {
  // Made for every cover, not only the first: the folder may have gone
  // since.
  if (!QDir().mkpath(dlg.ProgramFolder + u"tmp")) return false;
  return dlg.FetchPicture(dlg.Albums.At(index).strCoverUrl, CoverFile(dlg, index));
}

void ShowAlbumThumbnail(CLumvaneDlg& dlg, int index, CoverFetch fetch) {
  ST_PERLISTRECORD& record = dlg.Albums.At(index);
  if (NeedsCover(dlg, index)) {
    // Fetched means the file was saved elsewhere, for example by a prefetcher. Now fetches the
    // cover here. Failed skips the cover, so nThumbIndex stays negative and the album still needs
    // one.
    const bool saved = fetch == CoverFetch::Fetched || (fetch == CoverFetch::Now && FetchCover(dlg, index));
    if (saved) record.nThumbIndex = dlg.Port().AddThumbnail(ReadCover(CoverFile(dlg, index)));
  }
  // The name and image are copied now, so the table callback uses these values rather than the
  // record.
  const QString name = record.strName;
  const int image = record.nThumbIndex;
  dlg.Port().WithTable([&](CMyGridCtrl& table) { ShowThumbnailCell(table, index, name, image); });
}

}  // namespace lumvane
