/*
 * Lists a Zhan site's posts as albums. The site page gives the site id and owner name, and the tag
 * when the address has tagId; otherwise the archive page gives the months. Each month, or the
 * single tag archive, is walked page by page. Each post becomes a record with an ajax address and
 * an unescaped title. The walk ends when a page is unreadable or repeats, or when ListWalkEnds
 * returns true.
 */
#include "catalogue/ZhanArchiveReader.h"

#include "app/LumvaneDlg.h"
#include "catalogue/AlbumListJob.h"
#include "text/HtmlText.h"
#include "text/MarkerSearch.h"
#include "web/PageFetcher.h"
#include "web/PageRepeatGuard.h"
#include "web/WalkLimits.h"

namespace lumvane {
namespace {

// The post pages are JSON-escaped HTML: these markers hold real backslashes.
const QString kPostSeparator = QStringLiteral("<div id=\\\"");
const QString kEscapedQuote = QStringLiteral("\\\"");

QString ZhanUrl(const CLumvaneDlg& dlg, const QString& path) { return dlg.SiteUrl(SiteHost::Zhan, path); }

// The month values of the archive page, in page order; empty when the page
// cannot be read or lists no month.
QStringList ReadMonths(CLumvaneDlg& dlg, PageFetcher& fetcher, const QString& siteId) {
  QString list;
  if (!FetchListPage(dlg, fetcher, ZhanUrl(dlg, u"/archive?site_id=" + siteId), list) || list.isEmpty()) return {};
  CutThrough(list, QStringLiteral("class=\"time_control"), true);
  CutAt(list, QStringLiteral("</section>"));
  QStringList pieces;
  const qsizetype count = SplitText(list, QStringLiteral("mark=\""), pieces);
  QStringList months;
  // pieces[0], the text before the first "mark=\"", is skipped.
  for (qsizetype i = 1; i <= count; ++i) {
    QString month = pieces[i];
    CutAt(month, QStringLiteral("\""));
    months.append(month);
  }
  return months;
}

}  // namespace

void ReadZhanArchive(CLumvaneDlg& dlg, const QString& address) {
  const auto fetcher = dlg.NewFetcher();
  QString sitePage;
  if (!FetchListPage(dlg, *fetcher, address, sitePage) || sitePage.isEmpty()) return;

  QString sitePath = address;
  CutThrough(sitePath, QStringLiteral("com/"), true);
  CutAt(sitePath, QStringLiteral("?"));
  sitePath = sitePath.trimmed();
  const QString siteId = GetBetween(sitePage, QStringLiteral("site_id="), QStringLiteral("\""), 0);
  dlg.OwnerName = GetBetween(sitePage, QStringLiteral("name:'"), QStringLiteral("'"), 0);

  QString tagPart;
  QStringList months;
  const qsizetype tagAt = address.indexOf(QStringLiteral("tagId="));
  if (tagAt > 0) {
    // 6 is the length of "tagId=", so "x?tagId=42&p=1" gives "42" once cut at "&".
    QString tagId = address.mid(tagAt + 6);
    CutAt(tagId, QStringLiteral("&"));
    QString entry = GetBetween(sitePage, QStringLiteral("class=\"s\""), QStringLiteral("</li>"), 0);
    dlg.TagName = GetBetween(entry, QStringLiteral(">"), QStringLiteral("<"), 0);
    tagPart = u"&tag_id=" + tagId;
    // One empty month makes the loop below run once against archiveByTag.
    months.append(QString());  // the tag archive has no months
  } else {
    months = ReadMonths(dlg, *fetcher, siteId);
    if (months.isEmpty()) return;
  }
  dlg.ReaderText1 = siteId;
  dlg.ReaderText2 = tagPart;

  // The page budget is shared by all months, so a long archive stops after kMaxWalkPages pages in
  // total.
  int pagesLeft = kMaxWalkPages;
  for (const QString& month : months) {
    // A fresh guard for each month, since page numbers restart at 0.
    PageRepeatGuard guard;
    for (int n = 0; pagesLeft > 0; ++n) {
      --pagesLeft;
      const QString url =
          month.isEmpty()
              ? ZhanUrl(dlg, u"/archive/archiveByTag?site_id=" + siteId + tagPart + u"&page=" + QString::number(n))
              : ZhanUrl(dlg, u"/archive/archiveByTime?site_id=" + siteId + tagPart + u"&month=" + month + u"&page=" +
                                 QString::number(n));
      QString text;
      // A page without any post ends only this month; the walk goes on with the next.
      if (!FetchListPage(dlg, *fetcher, url, text) || text.isEmpty() || !text.contains(kPostSeparator)) break;
      QStringList pieces;
      const qsizetype count = SplitText(text, kPostSeparator, pieces);
      std::vector<ST_PERLISTRECORD> posts;
      QStringList addresses;
      for (qsizetype i = 1; i <= count; ++i) {
        ST_PERLISTRECORD record;
        QString& piece = pieces[i];
        // A piece beginning "feed123\"" gives the post id "123".
        const QString postId = TextBefore(piece, kEscapedQuote).remove(QStringLiteral("feed"));
        if (postId.isEmpty()) continue;  // a cut-off entry names no post
        record.strUrl = ZhanUrl(dlg, u"/" + sitePath + u"?gid=" + postId + u"&ajax=true");
        record.strName =
            UnescapeU(GetBetween(piece, QStringLiteral("class=\\\"title\\\">"), QStringLiteral("<\\/"), GB_ADVANCE));
        addresses.append(record.strUrl);
        posts.push_back(std::move(record));
      }
      // Posts are added only after the guard accepts the page, so a repeated page adds nothing.
      if (!guard.AcceptPage(addresses)) break;
      for (const ST_PERLISTRECORD& post : posts) {
        AddAlbum(dlg, post);
        // Returns from the whole archive, not just this month.
        if (ListWalkEnds(dlg)) return;
      }
    }
  }
}

}  // namespace lumvane
