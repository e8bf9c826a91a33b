/*
 * Builds and parses an album's Ajax picture-list pages, asking for up to 65535 entries per page.
 * It also reads a photo's own page for its large address.
 */
#include "download/AjaxPictureListPage.h"

#include "download/PictureListText.h"
#include "text/HtmlText.h"
#include "text/MarkerSearch.h"

namespace lumvane {

QString AjaxPictureListAddress(const QString& albumBase, int page) {
  return albumBase + u"/bypage/ajax?curPage=" + QString::number(page) + u"&pagenum=65535";
}

PicturePage ParseAjaxPictureListPage(const QString& text, const QString& albumName, const QString& photoBase) {
  PicturePage page;
  QStringList pieces;
  // No entries means the list is over: an empty page marked last.
  if (!SplitPictureEntries(text, pieces)) {
    page.last = true;
    return page;
  }
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    QString& piece = pieces[i];
    ListedPicture picture;
    picture.address = JsonAddress(piece, u"\"largeUrl\":\"");
    picture.title = UnescapeU(JsonValue(piece, u"\"title\":\""));
    if (picture.title.isEmpty()) picture.title = albumName;
    const QString photoId = GetBetween(piece, QStringLiteral("\"photoId\":\""), QStringLiteral("\""), 0);
    // Only entries whose address names neither the original nor the xlarge size get a photo page
    // to look up.
    if (!picture.address.contains(QStringLiteral("original_")) && !picture.address.contains(QStringLiteral("xlarge_")))
      picture.largePage = photoBase + u"/photo-" + photoId + u"/large?xtype=album";
    page.pictures.push_back(std::move(picture));
  }
  return page;
}

std::optional<QString> ParseLargePhotoPage(const QString& text) {
  const QString marker = QStringLiteral("class=\"photoes-box\">");
  // A marker at index 0 also counts as absent.
  if (text.indexOf(marker) <= 0) return std::nullopt;
  QString rest = text;
  // Cuts through every occurrence, leaving the text after the last box.
  while (CutThrough(rest, marker, true) >= 0) {
  }
  return GetBetween(rest, QStringLiteral("src=\""), QStringLiteral("\""), GB_ADVANCE);
}

}  // namespace lumvane
