/*
 * Reads Renren album lists and single album pages into the album list. Each reader makes its own
 * fetcher, gets pages through FetchListPage, cuts each page down with the marker-search helpers
 * and hands one ST_PERLISTRECORD per album to AddAlbum, which cleans and stores it. The readers
 * also set OwnerName, which the job later turns into a folder level. The list readers check
 * ListWalkEnds after every album, so a stop or a full list ends them mid-page.
 */
#include "catalogue/RenrenListReaders.h"

#include <vector>

#include "app/LumvaneDlg.h"
#include "catalogue/AlbumListJob.h"
#include "text/DecimalText.h"
#include "text/HtmlText.h"
#include "text/MarkerSearch.h"
#include "web/PageFetcher.h"
#include "web/PageRepeatGuard.h"
#include "web/WalkLimits.h"

namespace lumvane {
namespace {

// Albums per classic page, and the step of the ajax offset: page k starts at (k - 1) * 40, so page
// 3 asks for offset=80&limit=40.
constexpr int kClassicPageSize = 40;
// A single album's name longer than this stops its reader without adding the album.
constexpr int kSingleAlbumNameMax = 300;

QString PhotoUrl(const CLumvaneDlg& dlg, const QString& path) { return dlg.SiteUrl(SiteHost::Photo, path); }

// "<title>人人网 - NAME的相册</title>" gives NAME.
QString OwnerFromTitle(QString& page) {
  QString owner = GetBetween(page, QStringLiteral("<title>人人网 - "), QStringLiteral("</title>"), GB_ADVANCE);
  CutAt(owner, QStringLiteral("的相册"));
  return owner;
}

// One "<li>" of a classic list page.
ST_PERLISTRECORD ReadClassicListItem(QString& piece) {
  ST_PERLISTRECORD record;
  record.strUrl = GetBetween(piece, QStringLiteral("href=\""), QStringLiteral("\""), GB_ADVANCE);
  record.strCoverUrl = GetBetween(piece, QStringLiteral("data-src=\""), QStringLiteral("\""), GB_ADVANCE);
  record.nPhotoCount = static_cast<qint32>(
      ReadDecimal(GetBetween(piece, QStringLiteral("photo-num\">"), QStringLiteral("</div>"), GB_ADVANCE)));
  record.strName = GetBetween(piece, QStringLiteral("album-name\">"), QStringLiteral("</span>"), GB_ADVANCE);
  // The markers are searched in the raw name, before StripTags, and only at positions above 0.
  // Only the password case sets a flag; the other two cases just rename the album.
  if (record.strName.indexOf(QStringLiteral("class=\"userhead\"")) > 0) {
    record.strName = QStringLiteral("头像相册");
  } else if (record.strName.indexOf(QStringLiteral("class=\"phone")) > 0) {
    record.strName = QStringLiteral("手机相册");
  } else if (record.strName.indexOf(QStringLiteral("class=\"password")) > 0) {
    record.strName = QStringLiteral("加密相册");
    record.nFlags |= ALBUM_PASSWORD;
  }
  record.strName = StripTags(record.strName);
  return record;
}

}  // namespace

void ReadAlbumListV7(const QString& userId, CLumvaneDlg& dlg) {
  const auto fetcher = dlg.NewFetcher();
  QString page;
  // An empty answer counts as no list, the same as a failed fetch.
  if (!FetchListPage(dlg, *fetcher, PhotoUrl(dlg, u"/photo/" + userId + u"/albumlist/v7?showAll=1#"), page) ||
      page.isEmpty()) {
    return;
  }
  dlg.OwnerName = OwnerFromTitle(page);
  // Only the script text after 'albumList' and before its closing tag is kept, so "cover" keys
  // elsewhere on the page are not split on.
  CutThrough(page, QStringLiteral("'albumList'"), true);
  CutAt(page, QStringLiteral("</script>"));
  QStringList pieces;
  // The loop starts at 1 and runs through count, so pieces[0], the text before the first "cover",
  // is never read.
  const qsizetype count = SplitText(page, QStringLiteral("\"cover\""), pieces);
  for (qsizetype i = 1; i <= count; ++i) {
    QString& piece = pieces[i];
    ST_PERLISTRECORD record;
    // The cover address is the first quoted value after "cover"; its JSON-escaped "\/" pairs are
    // turned back into plain slashes.
    record.strCoverUrl = GetBetween(piece, QStringLiteral("\""), QStringLiteral("\""), GB_ADVANCE)
                             .replace(QStringLiteral("\\/"), QStringLiteral("/"));
    record.strName = UnescapeU(GetBetween(piece, QStringLiteral("albumName\":\""), QStringLiteral("\""), GB_ADVANCE));
    const QString albumId = GetBetween(piece, QStringLiteral("albumId\":\""), QStringLiteral("\""), GB_ADVANCE);
    if (albumId.isEmpty()) continue;  // a cut-off entry names no album
    record.strUrl = PhotoUrl(dlg, u"/photo/" + userId + u"/album-" + albumId + u"/");
    if (piece.indexOf(QStringLiteral("sourceControl\":4,")) > 0) record.nFlags |= ALBUM_PASSWORD;
    record.nPhotoCount = static_cast<qint32>(
        ReadDecimal(GetBetween(piece, QStringLiteral("photoCount\":"), QStringLiteral(","), GB_ADVANCE)));
    AddAlbum(dlg, record);
    if (ListWalkEnds(dlg)) return;
  }
}

void ReadAlbumList(const QString& userId, CLumvaneDlg& dlg) {
  const auto fetcher = dlg.NewFetcher();
  PageRepeatGuard guard;
  bool lastPage = false;
  // kMaxWalkPages bounds the walk even when the pages never run out.
  for (int k = 1; !lastPage && k <= kMaxWalkPages; ++k) {
    // Page 1 is the HTML page; later pages come from the ajax address at offset (k - 1) * 40.
    const QString url = k == 1 ? PhotoUrl(dlg, u"/photo/" + userId + u"/album/relatives?curpage=1")
                               : PhotoUrl(dlg, u"/photo/" + userId + u"/album/relatives/ajax?offset=" +
                                                   QString::number((k - 1) * kClassicPageSize) + u"&limit=" +
                                                   QString::number(kClassicPageSize));
    QString page;
    if (!FetchListPage(dlg, *fetcher, url, page) || page.isEmpty()) return;
    if (k == 1) {
      dlg.OwnerName = OwnerFromTitle(page);
      // When page 1 lacks the marker, the list is asked for once with limit=500, and that single
      // answer is the only page read; lastPage ends the loop after it.
      if (!page.contains(QStringLiteral("first-page clearfix"))) {
        // This user's albums come in one request instead of pages.
        const QString wholeUrl = PhotoUrl(dlg, u"/photo/" + userId + u"/ajax?__view=async-html&offset=0&limit=500");
        QString whole;
        if (!FetchListPage(dlg, *fetcher, wholeUrl, whole) || whole.isEmpty() ||
            !whole.contains(QStringLiteral("first-page clearfix"))) {
          return;
        }
        page = whole;
        lastPage = true;
      }
    }
    CutThrough(page, QStringLiteral("class=\"album-list"), true);
    CutThrough(page, QStringLiteral("<ul"), true);
    // The list ends at "first-page clearfix", the same marker that decides above whether the page
    // holds a list.
    CutAt(page, QStringLiteral("first-page clearfix"));
    QStringList pieces;
    const qsizetype count = SplitText(page, QStringLiteral("<li>"), pieces);
    // A page without any "<li>" ends the walk, as happens past the last page.
    if (count == 0) return;
    std::vector<ST_PERLISTRECORD> records;
    QStringList addresses;
    for (qsizetype i = 1; i <= count; ++i) {
      records.push_back(ReadClassicListItem(pieces[i]));
      addresses.append(records.back().strUrl);
    }
    // Every address of the page is gathered before any album is added, so a page the guard refuses
    // adds none of its albums.
    if (!guard.AcceptPage(addresses)) return;
    for (const ST_PERLISTRECORD& record : records) {
      AddAlbum(dlg, record);
      if (ListWalkEnds(dlg)) return;
    }
  }
}

void ReadAlbumPageV7(const QString& address, CLumvaneDlg& dlg) {
  const auto fetcher = dlg.NewFetcher();
  QString page;
  if (!FetchListPage(dlg, *fetcher, address, page)) return;
  // Read before the page is cut, for use below when the owner link reads "我的主页".
  dlg.ReaderText1 = GetBetween(page, QStringLiteral("name : \""), QStringLiteral("\""), GB_ADVANCE);
  // Without the album's data this is no album page (an error page, say).
  const QString nameMarker = QStringLiteral("albumName':'");
  if (!page.contains(nameMarker)) return;
  ST_PERLISTRECORD record;
  record.strName = GetBetween(page, nameMarker, QStringLiteral("'"), GB_ADVANCE);
  if (record.strName.size() > kSingleAlbumNameMax) return;
  // The album's address is the text before "/v7" plus its slash: ".../album-123/v7" gives
  // ".../album-123/".
  record.strUrl = address.left(address.indexOf(QStringLiteral("/v7")) + 1);
  record.nPhotoCount = static_cast<qint32>(
      ReadDecimal(GetBetween(page, QStringLiteral("photoCount':"), QStringLiteral(","), GB_ADVANCE)));
  AddAlbum(dlg, record);
  // The owner's profile link is taken from the text after the first "fd-nav-item".
  CutThrough(page, QStringLiteral("fd-nav-item"), true);
  dlg.OwnerName = StripTags(GetBetween(page, QStringLiteral("/profile\">"), QStringLiteral("</"), GB_ADVANCE));
  // Visitors looking at their own album see "我的主页" there.
  if (dlg.OwnerName == QStringLiteral("我的主页")) dlg.OwnerName = dlg.ReaderText1;
}

void ReadAlbumPage(const QString& address, CLumvaneDlg& dlg) {
  const auto fetcher = dlg.NewFetcher();
  QString page;
  if (!FetchListPage(dlg, *fetcher, address, page)) return;
  dlg.ReaderText1 = GetBetween(page, QStringLiteral("class=\"nav-tabs\">"), QStringLiteral("</ul>"), 0);
  // The first nav tab names the owner; on one's own album it reads "我的相册", and the guestName field
  // gives the name instead.
  dlg.OwnerName = StripTags(GetBetween(dlg.ReaderText1, QStringLiteral("<li>"), QStringLiteral("</li>"), GB_ADVANCE));
  if (dlg.OwnerName == QStringLiteral("我的相册")) {
    dlg.OwnerName = GetBetween(page, QStringLiteral("guestName\" value=\""), QStringLiteral("\""), 0);
  }
  // A negative result means the marker is missing, and nothing is added.
  if (CutThrough(page, QStringLiteral("class=\"ablum-infor\">"), true) < 0) return;  // no album page
  ST_PERLISTRECORD record;
  record.strName = GetBetween(page, QStringLiteral("<h1>"), QStringLiteral("<span"), GB_ADVANCE);
  if (record.strName.size() > kSingleAlbumNameMax) return;
  // On this page layout the typed address itself is the album's address.
  record.strUrl = address;
  record.nPhotoCount =
      static_cast<qint32>(ReadDecimal(GetBetween(page, QStringLiteral("\">("), QStringLiteral("张"), GB_ADVANCE)));
  AddAlbum(dlg, record);
}

}  // namespace lumvane
