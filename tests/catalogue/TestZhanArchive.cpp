// The Zhan archive reader over HTTP against the sample site: months page by
// page, a tag's archive, and what each post becomes; and, on canned pages,
// a server that ignores the page number.

#include <QTest>

#include "CannedPages.h"
#include "CatalogueChecks.h"
#include "platform/PathSeparator.h"
#include "samplesite/DemoZhanSite.h"
#include "support/SiteSession.h"

namespace lumvane {
namespace {

// The Zhan reader's own nothing-found text. It differs from the album-list message that the other
// readers raise.
const QString kZhanNothingFound =
    QStringLiteral("1、没有获取到相册，需要你在登录菜单里登录一个人人帐号(登录时勾上下次自动登录)后重新获取");
// %1 is a month written as six digits, year then month, and %2 is the page number counted from 0.
// pagesThatRepeatEndTheMonth reuses this template by replacing the site id with "9".
const QString kByTime =
    QStringLiteral("http://zhan.renren.com/archive/archiveByTime?site_id=7100000001&month=%1&page=%2");
const QString kByTag =
    QStringLiteral("http://zhan.renren.com/archive/archiveByTag?site_id=7100000001&tag_id=%1&page=%2");

// The same folder-level rule as in the list tests: a trailing separator on a non-empty name, and
// nothing added to an empty one.
QString AsFolderLevel(const QString& name) { return name.isEmpty() ? name : name + QChar(kPathSeparator); }

}  // namespace

class TestZhanArchive : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readsTheArchive_data();
  void readsTheArchive();
  void unknownSiteFindsNothing();
  void pagesThatRepeatEndTheMonth();
};

// tagId 0 keeps every post. For the site address, the month list is fetched next, and then each
// month page by page from the newest: 201412 pages 0–3, 201411 pages 0–2 and 201410 pages 0–1. A
// tag address skips the month list and fetches tag pages 0–2.
void TestZhanArchive::readsTheArchive_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<int>("tagId");  // 0: every post
  QTest::addColumn<QString>("tagName");
  QTest::addColumn<QString>("firstName");
  QTest::addColumn<QStringList>("fetched");

  const QString site = QStringLiteral("http://zhan.renren.com/guangying");
  const QString months = QStringLiteral("http://zhan.renren.com/archive?site_id=7100000001");
  QTest::newRow("three months") << site << 0 << QString() << QStringLiteral("初雪 之1")
                                << QStringList{site,
                                               months,
                                               kByTime.arg("201412").arg(0),
                                               kByTime.arg("201412").arg(1),
                                               kByTime.arg("201412").arg(2),
                                               kByTime.arg("201412").arg(3),
                                               kByTime.arg("201411").arg(0),
                                               kByTime.arg("201411").arg(1),
                                               kByTime.arg("201411").arg(2),
                                               kByTime.arg("201410").arg(0),
                                               kByTime.arg("201410").arg(1)};
  QTest::newRow("a tag") << site + u"?tagId=32" << 32 << QStringLiteral("人像") << QStringLiteral("湖畔 之2")
                         << QStringList{site + u"?tagId=32", kByTag.arg(32).arg(0), kByTag.arg(32).arg(1),
                                        kByTag.arg(32).arg(2)};
  // The tag id ends at '&', so "from=home" after it does not change the tag or the pages fetched.
  QTest::newRow("a tag before other parameters")
      << site + u"?tagId=33&from=home" << 33 << QStringLiteral("街拍") << QStringLiteral("老街 之3")
      << QStringList{site + u"?tagId=33&from=home", kByTag.arg(33).arg(0), kByTag.arg(33).arg(1),
                     kByTag.arg(33).arg(2)};
}

void TestZhanArchive::readsTheArchive() {
  QFETCH(QString, address);
  QFETCH(int, tagId);
  QFETCH(QString, tagName);
  QFETCH(QString, firstName);
  QFETCH(QStringList, fetched);
  SiteSession site;
  site.RecordFetches();
  TestSession& session = *site.session;
  session.ListAlbums(address);

  QCOMPARE(site.FetchedUrls(), fetched);
  // A row with a tag also expects that tag's name as a folder level in TagName. The row without a
  // tag expects an empty TagName.
  QCOMPARE(session.dlg.ListKind, int(LISTKIND_ZHAN));
  QCOMPARE(session.dlg.OwnerName, AsFolderLevel(QStringLiteral("光影札记")));
  QCOMPARE(session.dlg.TagName, AsFolderLevel(tagName));
  QVERIFY(session.port.MessageTexts().isEmpty());

  // Titles come "\u"-escaped; post elements are named "feed<id>".
  QList<QStringList> expected;
  QStringList urls;
  for (const ZhanPost& post : site.site.Content().FindZhanSite(kZhanSiteId)->posts) {
    // The expected rows follow the sample posts in content order, filtered by tag. Each row's
    // number is its position among the posts kept, and its count cell reads "未知".
    if (tagId != 0 && post.tagId != tagId) continue;
    expected.append(tests::RowCells(int(expected.size()) + 1, post.title, QStringLiteral("未知")));
    // Each album URL is the site address with the post's id as gid and ajax=true.
    urls.append(u"http://zhan.renren.com/guangying?gid=" + QString::number(post.id) + u"&ajax=true");
  }
  QCOMPARE(session.Rows(), expected);
  // value() yields an empty string when there is no row, so an empty table fails this compare
  // instead of crashing.
  QCOMPARE(session.Rows().value(0).value(1), firstName);
  QCOMPARE(tests::RowAlbumIndexes(session), tests::FirstIndexes(int(expected.size())));
  for (int i = 0; i < session.dlg.Albums.Count(); ++i) {
    const ST_PERLISTRECORD& record = session.dlg.Albums.At(i);
    QCOMPARE(record.strUrl, urls[i]);
    QCOMPARE(record.strCoverUrl, QString());
    // -1 stands for a count the archive does not report, and shows as "未知" in the row.
    QCOMPARE(record.nPhotoCount, -1);
    QCOMPARE(record.nFlags, 0u);
  }
}

// A site address the sample site does not know lists nothing, raises only the Zhan message and
// leaves OwnerName empty.
void TestZhanArchive::unknownSiteFindsNothing() {
  SiteSession site;
  TestSession& session = *site.session;
  session.ListAlbums(QStringLiteral("http://zhan.renren.com/nosuchsite"));
  QCOMPARE(session.dlg.Albums.Count(), 0);
  QCOMPARE(session.port.MessageTexts(), QStringList{kZhanNothingFound});
  QCOMPARE(session.dlg.OwnerName, QString());
}

// A server that answers every page number with the first page.
void TestZhanArchive::pagesThatRepeatEndTheMonth() {
  const QString posts =
      QStringLiteral(R"({"html":"<div id=\"feed11\" class=\"item\"><h3 class=\"title\">\u56de\u73af<\/h3><\/div>"})");
  // The lambda captures posts by reference, so pages must not outlive this test. Any URL not
  // matched here yields no page.
  const tests::CannedPages pages([&](const QString& url) -> std::optional<QString> {
    if (url == u"http://zhan.renren.com/loop") return QStringLiteral("<a href=\"/archive?site_id=9\">x</a>name:'环'");
    if (url == u"http://zhan.renren.com/archive?site_id=9") {
      return QStringLiteral("<div class=\"time_control\"><a mark=\"201401\"></a><a mark=\"201402\"></a></section>");
    }
    if (url.startsWith(u"http://zhan.renren.com/archive/archiveByTime?site_id=9&month=")) return posts;
    return std::nullopt;
  });
  TestSession session;
  session.app.fetchers = pages.Factory();
  session.ListAlbums(QStringLiteral("http://zhan.renren.com/loop"));

  // Both months give the same post. The second copy becomes "回环 (1)", so the names do not repeat.
  QCOMPARE(session.Rows(),
           (QList<QStringList>{tests::RowCells(1, "回环", "未知"), tests::RowCells(2, "回环 (1)", "未知")}));
  const QStringList fetched = pages.Fetched();
  // Six fetches: the site page, the month list, and then pages 0 and 1 of each month. Page 1
  // repeats page 0, so the month ends there.
  QCOMPARE(fetched.size(), 6);
  // Months are walked in the order the month list gives them, so the last fetch is page 1 of the
  // second month.
  QVERIFY(fetched.endsWith(kByTime.arg("201402").arg(1).replace("7100000001", "9")));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestZhanArchive)
#include "TestZhanArchive.moc"
