// A site that answers every list page with new albums: the album-list walks
// end at their limits, as at a last page, and the job ends normally.

#include <QTest>

#include "CannedPages.h"
#include "app/ControlIds.h"
#include "support/TestSession.h"
#include "web/WalkLimits.h"

namespace lumvane {
namespace {

// Classic list pages of user 9, each with `perPage` albums never seen before;
// the newer list page does not exist.
tests::CannedPages EndlessClassicList(int perPage) {
  return tests::CannedPages([perPage](const QString& url) -> std::optional<QString> {
    if (url.contains(u"/v7")) return std::nullopt;
    const qsizetype offsetAt = url.indexOf(u"offset=");
    const int first = offsetAt < 0 ? 0 : QStringView(url).sliced(offsetAt + 7).split(u'&').front().toInt();
    QString page = QStringLiteral("<title>人人网 - 无尽的相册</title><div class=\"album-list\"><ul>");
    for (int id = first; id < first + perPage; ++id) {
      page += u"<li><a href=\"http://photo.renren.com/photo/9/album-" + QString::number(id) +
              u"\"></a><span class=\"album-name\">相册 " + QString::number(id) + u"</span></li>";
    }
    return page + u"</ul><div class=\"first-page clearfix\"></div>";
  });
}

// A Zhan site whose archive month has a new post on every page.
tests::CannedPages EndlessZhanArchive() {
  return tests::CannedPages([](const QString& url) -> std::optional<QString> {
    if (url == u"http://zhan.renren.com/endless") return QStringLiteral("site_id=7\" name:'无尽'");
    if (url.endsWith(u"/archive?site_id=7"))
      return QStringLiteral("<div class=\"time_control\"><li mark=\"2014-01\"></li></section>");
    const qsizetype pageAt = url.indexOf(u"&page=");
    if (pageAt < 0) return std::nullopt;
    const QString id = url.mid(pageAt + 6);
    return u"<div id=\\\"feed" + id + u"\\\" class=\\\"feed-item\\\"><h3 class=\\\"title\\\">帖子 " + id + u"<\\/h3>";
  });
}

}  // namespace

class TestListWalkLimits : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void albumListEndsAtItsLimit();
  void archiveWalkEndsAtThePageLimit();
};

void TestListWalkLimits::albumListEndsAtItsLimit() {
  TestSession session;
  const tests::CannedPages pages = EndlessClassicList(40);
  session.app.fetchers = pages.Factory();
  session.ListAlbums(QStringLiteral("http://www.renren.com/9"));
  QCOMPARE(session.dlg.ListState.load(), quint8(LIST_IDLE));
  QCOMPARE(session.dlg.Albums.Count(), kMaxListAlbums);
  // The newer list, then the pages that filled the list.
  QCOMPARE(pages.Fetched().size(), 1 + kMaxListAlbums / 40);
  QCOMPARE(session.port.ControlText(IDC_STATUS1), u"获取相册列表完成，共" + QString::number(kMaxListAlbums) + u"个");
}

void TestListWalkLimits::archiveWalkEndsAtThePageLimit() {
  TestSession session;
  const tests::CannedPages pages = EndlessZhanArchive();
  session.app.fetchers = pages.Factory();
  session.ListAlbums(QStringLiteral("http://zhan.renren.com/endless"));
  QCOMPARE(session.dlg.ListState.load(), quint8(LIST_IDLE));
  QCOMPARE(session.dlg.Albums.Count(), kMaxWalkPages);
  // The site page, the month list, then the archive pages.
  QCOMPARE(pages.Fetched().size(), 2 + kMaxWalkPages);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestListWalkLimits)
#include "TestListWalkLimits.moc"
