/*
 * Parses one photo page: it cuts the text through "list":, splits it into entries at "position":,
 * and keeps each photo with its title (the album name when untitled) and its largest address. Each
 * entry's link overwrites `next`, so the page to follow is the link of the last entry read.
 */
#include "download/PhotoListPage.h"

#include "download/PictureListText.h"
#include "text/DecimalText.h"
#include "text/HtmlText.h"
#include "text/MarkerSearch.h"

namespace lumvane {
namespace {
// Entries at this position or beyond are no photos of the album.
constexpr quint32 kSkippedPosition = 6553500;
}  // namespace

PicturePage ParsePhotoListPage(const QString& text, const QString& albumName) {
  PicturePage page;
  page.last = true;
  QString rest = text;
  QStringList pieces;
  // Without a list or any entry, the page stays last and empty, which ends the walk.
  if (CutThrough(rest, QStringLiteral("\"list\":"), true) < 0 || !SplitPictureEntries(rest, pieces)) return page;
  page.last = false;
  // pieces[0] is the text before the first entry.
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    QString& piece = pieces[i];
    const quint32 position = ReadDecimal(TextBefore(piece, QStringLiteral(",")));
    if (position >= kSkippedPosition) continue;
    ListedPicture picture;
    picture.title = UnescapeU(JsonValue(piece, u"\"originTitle\":\""));
    if (picture.title.isEmpty()) picture.title = albumName;
    const QString large = JsonAddress(piece, u"\"largeurl\":\"");
    page.next = JsonAddress(piece, u"\"link\":\"");
    picture.address = JsonAddress(piece, u"\"xLargeUrl\":\"");
    if (picture.address.isEmpty()) picture.address = large;
    // The entry at position 1 is kept before `last` is set. For positions 3, 2, 1, 7, the page
    // keeps 3, 2 and 1; entry 7 only sets `next`.
    if (!page.last) page.pictures.push_back(std::move(picture));
    if (position <= 1) page.last = true;
  }
  return page;
}

}  // namespace lumvane
