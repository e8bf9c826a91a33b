/*
 * Pulls the album name and the first photo page link out of an album page, searching on from the
 * album info block.
 */
#include "download/AlbumPage.h"

#include "text/FileNameText.h"
#include "text/MarkerSearch.h"

namespace lumvane {

AlbumPageInfo ParseAlbumPage(const QString& text) {
  AlbumPageInfo info;
  QString rest = text;
  CutThrough(rest, QStringLiteral("class=\"ablum-infor\">"), true);
  info.name = GetBetween(rest, QStringLiteral("<h1>"), QStringLiteral("<span"), GB_ADVANCE);
  SanitizeFileName(info.name, kFallbackTimeStamp, true);
  // The first photo link is the first href after the album's data-info attribute.
  CutThrough(rest, QStringLiteral("data-info=\"{album:'"), true);
  info.firstPhotoPage = GetBetween(rest, QStringLiteral("href=\""), QStringLiteral("\""), GB_ADVANCE);
  return info;
}

}  // namespace lumvane
