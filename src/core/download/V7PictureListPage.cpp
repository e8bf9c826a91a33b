/*
 * Builds the address of an album's V7 list page and parses that page's text into a numbered page
 * of picture addresses, one per split entry.
 */
#include "download/V7PictureListPage.h"

#include "download/PictureListText.h"

namespace lumvane {

QString V7PictureListAddress(const QString& albumUrl, int page) {
  return albumUrl + u"bypage/ajax/v7?page=" + QString::number(page) + u"&pageSize=" + QString::number(kV7PageSize);
}

PicturePage ParseV7PictureListPage(const QString& text) {
  PicturePage page;
  page.numbered = true;
  QStringList pieces;
  if (!SplitPictureEntries(text, pieces)) {
    page.last = true;
    return page;
  }
  // Piece 0 is the text before the first entry, so it holds no picture.
  for (qsizetype i = 1; i < pieces.size(); ++i) page.pictures.push_back({JsonAddress(pieces[i], u"url\":\""), {}, {}});
  return page;
}

}  // namespace lumvane
