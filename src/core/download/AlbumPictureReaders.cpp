#include "download/AlbumPictureReaders.h"

#include "app/LumvaneDlg.h"
#include "download/AjaxPictureListPage.h"
#include "download/AlbumCollection.h"
#include "download/AlbumPage.h"
#include "download/DownloadTexts.h"
#include "download/PhotoListPage.h"
#include "download/PictureNaming.h"
#include "download/SessionExpiry.h"
#include "download/V7PictureListPage.h"
#include "download/ZhanPostPage.h"
#include "settings/SiteKind.h"
#include "text/MarkerSearch.h"
#include "web/PageFetcher.h"
#include "web/PageRepeatGuard.h"
#include "web/WalkLimits.h"

namespace lumvane {
namespace {

constexpr int kLastSiteKind = 19;

QString RefererLine(const QString& pageUrl) { return u"Referer: " + pageUrl; }

// True when the user wants to give the album's password; Yes opens the
// sign-in window at `loginAddress` and waits until it is closed.
bool AskForPassword(CLumvaneDlg& dlg, const QString& loginAddress) {
  const MessageAnswer answer =
      dlg.Port().MessageBox(QStringLiteral("加密相册,是否输入密码"), QStringLiteral("提示"), MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) return false;
  dlg.Port().OpenLogin(loginAddress);
  return true;
}

bool IsPasswordAlbum(const ST_PERLISTRECORD& album) { return album.nFlags & ALBUM_PASSWORD; }

QString WithoutQuery(QString address) {
  CutAt(address, QStringLiteral("?"));
  return address;
}

// Lists may link an album with a query; the password form hangs below the
// album's own address.
QString PasswordPage(const ST_PERLISTRECORD& album) { return WithoutQuery(album.strUrl) + u"/private"; }

// A fetched page's text; false when it cannot be read whole or is empty.
// A page not read whole ends the walk as the album's unread page: names
// taken from a cut page could differ from the whole page's. A page that
// redirected to the site's sign-in page is asked for once more after the
// sign-in; when it does so again, or nobody can sign in, the album ends.
bool FetchPage(AlbumCollection& collection, PageFetcher& fetcher, const QString& url, QString& text) {
  SessionExpiry* session = collection.session;
  for (int round = 0;; ++round) {
    const int generation = session ? session->Generation() : 0;
    if (!fetcher.FetchText(url, text) || !fetcher.PageWhole()) {
      if (!collection.StopRequested()) collection.unreadPage = url;  // a stop cuts pages on purpose
      return false;
    }
    if (!session || !session->IsSignInPage(url, fetcher.FinalUrl())) return !text.isEmpty();
    if (round > 0 || !session->SignIn(fetcher.FinalUrl(), generation)) break;
  }
  collection.sessionEnded = true;
  text.clear();
  return false;
}

// The picture's large address, when its own page names one.
void LookUpLargeAddress(PageFetcher& fetcher, ListedPicture& picture) {
  QString text;
  if (!fetcher.FetchText(picture.largePage, text)) return;
  if (const std::optional<QString> large = ParseLargePhotoPage(text)) picture.address = *large;
}

// Hands one parsed page on to the namer; false when the walk ends here: the
// page brought nothing new, it was the last, or collecting ended.
bool HandOnPage(AlbumCollection& collection, PageFetcher& fetcher, PageRepeatGuard& guard, PicturePage& page,
                const QString& header) {
  QStringList addresses;
  for (const ListedPicture& picture : page.pictures) addresses.append(picture.address);
  if (!guard.AcceptPage(addresses)) return false;
  for (ListedPicture& picture : page.pictures) {
    if (picture.address.isEmpty()) continue;  // a cut-off entry
    if (!picture.largePage.isEmpty()) {
      // What is named so far need not wait for the photo's page.
      collection.HandOn();
      LookUpLargeAddress(fetcher, picture);
      if (picture.address.isEmpty()) continue;
    }
    const QString description =
        page.numbered ? QString::number(collection.batch.Count() + 1) : std::move(picture.title);
    AddPicture(collection, picture.address, description, header);
    if (collection.CollectingEnded()) return false;
  }
  collection.HandOn();
  return !page.last;
}

}  // namespace

void CollectPictures(AlbumCollection& collection, PageFetcher& fetcher) {
  CLumvaneDlg& dlg = collection.dlg;
  const int kind = dlg.CurrentSiteKind;
  if (kind > kLastSiteKind) {
    dlg.Port().MessageBox(QString::fromUtf16(kBadSiteKindMessage), CLumvaneDlg::ProductName(), MessageButtons::Ok);
    return;
  }
  if (kind != SITE_RENREN) return;  // no reader exists for the other sites
  // A walk of an earlier album may have asked for markers.
  fetcher.SetMarkers({}, {});
  if (collection.listKind == LISTKIND_RENREN) {
    for (auto reader : {ReadRenrenAlbumV7, ReadRenrenAlbumAjax, ReadRenrenAlbumPage}) {
      reader(collection, fetcher);
      // A reader that met the last download's first picture has found the
      // album's new pictures, if any: the next one would only collect the
      // album afresh, into a folder below this one.
      if (collection.batch.Count() > 0 || collection.markerMet || collection.sessionEnded || collection.StopRequested())
        break;
      // A reader that found nothing cut nothing short: the next one tries.
      collection.unreadPage.clear();
    }
  } else if (collection.listKind == LISTKIND_ZHAN) {
    ReadZhanAlbum(collection, fetcher);
  }
  collection.HandOn();
}

void ReadRenrenAlbumV7(AlbumCollection& collection, PageFetcher& fetcher) {
  const ST_PERLISTRECORD& album = collection.album;
  if (IsPasswordAlbum(album)) AskForPassword(collection.dlg, album.strUrl);
  PageRepeatGuard guard;
  for (int number = 1; number <= kMaxWalkPages && !collection.CollectingEnded(); ++number) {
    const QString url = V7PictureListAddress(album.strUrl, number);
    QString text;
    if (!FetchPage(collection, fetcher, url, text)) return;
    PicturePage page = ParseV7PictureListPage(text);
    const bool shortPage = page.pictures.size() < static_cast<size_t>(kV7PageSize);
    if (!HandOnPage(collection, fetcher, guard, page, RefererLine(url))) return;
    // A short page that brings the album to the count its list showed ends
    // the list: the empty page after it would cost a round trip per album.
    // A count that is unknown or not reached (a stale list) reads on.
    if (shortPage && album.nPhotoCount >= 0 && collection.batch.Count() >= album.nPhotoCount) return;
  }
}

void ReadRenrenAlbumAjax(AlbumCollection& collection, PageFetcher& fetcher) {
  const ST_PERLISTRECORD& album = collection.album;
  if (IsPasswordAlbum(album) && !AskForPassword(collection.dlg, PasswordPage(album))) return;
  const QString base = WithoutQuery(album.strUrl);
  QString photoBase = base;
  CutAt(photoBase, QStringLiteral("/album-"));
  PageRepeatGuard guard;
  for (int number = 0; number < kMaxWalkPages && !collection.CollectingEnded(); ++number) {
    if (collection.batch.Count() == 0) {
      QString albumPage;
      if (!FetchPage(collection, fetcher, album.strUrl, albumPage)) return;
      collection.RenameAlbum(ParseAlbumPage(albumPage).name);
    }
    const QString url = AjaxPictureListAddress(base, number);
    QString text;
    if (!FetchPage(collection, fetcher, url, text)) return;
    PicturePage page = ParseAjaxPictureListPage(text, album.strName, photoBase);
    if (!HandOnPage(collection, fetcher, guard, page, RefererLine(url))) return;
  }
}

void ReadRenrenAlbumPage(AlbumCollection& collection, PageFetcher& fetcher) {
  const ST_PERLISTRECORD& album = collection.album;
  if (IsPasswordAlbum(album) && !AskForPassword(collection.dlg, PasswordPage(album))) return;
  QString nextUrl = album.strUrl;
  PageRepeatGuard guard;
  for (int number = 0; number < kMaxWalkPages && !collection.CollectingEnded(); ++number) {
    if (collection.batch.Count() == 0) {
      QString albumPage;
      if (!FetchPage(collection, fetcher, nextUrl, albumPage)) return;
      const AlbumPageInfo info = ParseAlbumPage(albumPage);
      collection.RenameAlbum(info.name);
      nextUrl = info.firstPhotoPage;
    }
    const QString url = nextUrl;
    QString text;
    if (!FetchPage(collection, fetcher, url, text)) return;
    PicturePage page = ParsePhotoListPage(text, album.strName);
    nextUrl = page.next;
    if (!HandOnPage(collection, fetcher, guard, page, RefererLine(url))) return;
  }
}

void ReadZhanAlbum(AlbumCollection& collection, PageFetcher& fetcher) {
  const ST_PERLISTRECORD& album = collection.album;
  fetcher.SetMarkers(kZhanPostStartMarker, kZhanPostEndMarker);
  QString text;
  if (!FetchPage(collection, fetcher, album.strUrl, text)) return;
  const QString address = ParseZhanPostPage(text);
  if (address.isEmpty()) return;
  AddPicture(collection, address, album.strName, RefererLine(album.strUrl));
}

}  // namespace lumvane
