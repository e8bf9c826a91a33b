// The Renren readers over HTTP against the sample site: every list shape and
// page encoding, the pages each address leads to, and single-album pages.

#include <QTest>

#include "CatalogueChecks.h"
#include "app/ControlIds.h"
#include "platform/Clock.h"
#include "platform/PathSeparator.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/PhotoAddresses.h"
#include "support/SiteSession.h"

namespace lumvane {
namespace {

// The exact text the job shows when it lists nothing. listsEveryAlbum expects it as the only
// message exactly when a row expects no names, and missingAlbumAddsNothing always expects it.
const QString kNothingFound = QStringLiteral(
    "错误原因：\n1.你没有登录你的人人帐号(在登录菜单里登录,登录时需要勾上下次自动登录)\n2.你没有该相册的访问权限.");
// These URL templates give the list pages in the order the job fetches them, and %1 takes the user
// id. In the "vanity page naming nobody" row the id is empty, so arg() leaves an empty path
// segment, as in ".../photo//albumlist/v7...".
const QString kV7List = QStringLiteral("http://photo.renren.com/photo/%1/albumlist/v7?showAll=1#");
const QString kFirstPage = QStringLiteral("http://photo.renren.com/photo/%1/album/relatives?curpage=1");
// %2 is the offset. The classic row of 95 expects offsets 40, 80 and 120 after the first page. The
// row whose pages ignore the offset expects offsets 40 and 80 only.
const QString kFurtherPage = QStringLiteral("http://photo.renren.com/photo/%1/album/relatives/ajax?offset=%2&limit=40");
// One request with limit=500. The single-request rows expect it after the first page, in place of
// any offset page.
const QString kSingleRequest =
    QStringLiteral("http://photo.renren.com/photo/%1/ajax?__view=async-html&offset=0&limit=500");

// A fixed moment that listsEveryAlbum installs through ScopedClockOverride. The v7 row expects
// "20141229103000" as the name of an album whose name cleans to nothing. That string is this
// moment written as year, month, day, hour, minute and second.
QDateTime PinnedNow() { return QDateTime(QDate(2014, 12, 29), QTime(10, 30, 0)); }

// OwnerName is compared in this form. A non-empty name gets one trailing path separator, so "陈默"
// becomes "陈默/" where the separator is '/'. An empty owner stays empty and does not become a lone
// separator.
QString AsFolderLevel(const QString& owner) { return owner.isEmpty() ? owner : owner + QChar(kPathSeparator); }

// The names the demo content gives a user's first `count` albums.
QStringList ContentNames(quint64 userId, int count) {
  // This builds the whole sample content on every call. userId must name a sample user, because
  // FindUser's result is dereferenced directly. count must not exceed that user's album count,
  // because the index is not range-checked.
  const SampleSiteContent content = BuildSampleSiteContent();
  QStringList names;
  for (int i = 0; i < count; ++i) names.append(content.FindUser(userId)->albums[static_cast<size_t>(i)].name);
  return names;
}

}  // namespace

// Each *_data slot adds rows with QTest::newRow. Its partner slot then runs once per row and reads
// the columns with QFETCH.
class TestRenrenLists : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void listsEveryAlbum_data();
  void listsEveryAlbum();
  void readsSingleAlbumPages_data();
  void readsSingleAlbumPages();
  void missingAlbumAddsNothing_data();
  void missingAlbumAddsNothing();
};

// Each row gives the address and the sample user. It also gives the owner name expected as a
// folder level, and the album names in list order. It names one table row that must appear
// somewhere, and the exact URLs fetched, in order.
void TestRenrenLists::listsEveryAlbum_data() {
  QTest::addColumn<QString>("address");
  // With 0, FindUser's result is only used inside the per-album loop, and that row's empty names
  // list keeps the loop from running.
  QTest::addColumn<quint64>("userId");  // 0: none
  QTest::addColumn<QString>("owner");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("knownRow");
  QTest::addColumn<QStringList>("fetched");

  const QString v7Owner = QString::number(kV7UserId);
  // The names start from the demo content. Entries are then replaced where the list shows an album
  // under a different name than the content gives it.
  QStringList v7Names = ContentNames(kV7UserId, 9);
  v7Names[1] = QStringLiteral("旅行 (1)");
  v7Names[2] = QStringLiteral("20141229103000");  // "?*:|" cleans to nothing
  // The fourth album's name is expected cut to its first 80 characters.
  v7Names[3] = v7Names[3].left(80);
  // A row's cells are the position padded to four digits, the name, the count right-aligned in
  // four columns, and a note. Album 5 with 5 photos and a password gives "0005", "   5" and
  // "加密相册".
  QTest::newRow("v7 list, vanity name, gzip UTF-8")
      << QStringLiteral("http://www.renren.com/linxiaoxia") << kV7UserId << QStringLiteral("林小夏") << v7Names
      << QStringList{"0005", "私密相册", "   5", "加密相册"}
      << QStringList{QStringLiteral("http://www.renren.com/linxiaoxia"), kV7List.arg(v7Owner)};

  const QString classic = QString::number(kClassicUserId);
  QStringList classicNames = ContentNames(kClassicUserId, 95);
  // The list names its first three albums differently from the content, and album 3 carries the
  // password note in its row.
  classicNames[0] = QStringLiteral("头像相册");
  classicNames[1] = QStringLiteral("手机相册");
  classicNames[2] = QStringLiteral("加密相册");
  // An id given as "id=" is read like one in the path. Id addresses start at the v7 list and then
  // walk the classic pages. The vanity-name rows fetch the address itself first.
  QTest::newRow("classic list of 95, id=, GBK")
      << QStringLiteral("http://www.renren.com/profile.do?id=240000002") << kClassicUserId << QStringLiteral("陈默")
      << classicNames << QStringList{"0003", "加密相册", "   3", "加密相册"}
      << QStringList{kV7List.arg(classic), kFirstPage.arg(classic), kFurtherPage.arg(classic).arg(40),
                     kFurtherPage.arg(classic).arg(80), kFurtherPage.arg(classic).arg(120)};

  const QString single = QString::number(kSingleRequestUserId);
  // A trailing "/profile" does not stop the id from being read. After the first page, a single
  // request fetches the whole list.
  QTest::newRow("single-request list, UTF-8 labelled gbk")
      << QStringLiteral("http://www.renren.com/240000003/profile") << kSingleRequestUserId << QStringLiteral("周一鸣")
      << QStringList{"北京", "上海", "广州", "深圳", "杭州", "成都", "西安"} << QStringList{"0001", "北京", "   2", ""}
      << QStringList{kV7List.arg(single), kFirstPage.arg(single), kSingleRequest.arg(single)};

  // https in any letter case is read like http; the id ends before further
  // parameters and a fragment.
  for (const QString& address : {QStringLiteral("HTTPS://www.renren.com/profile.do?id=240000003&ref=x"),
                                 QStringLiteral("https://www.renren.com/240000003#albums")}) {
    // The address doubles as the row name. Both addresses must give the same owner, names, row and
    // fetches as the single-request row.
    QTest::newRow(qPrintable(address)) << address << kSingleRequestUserId << QStringLiteral("周一鸣")
                                       << QStringList{"北京", "上海", "广州", "深圳", "杭州", "成都", "西安"}
                                       << QStringList{"0001", "北京", "   2", ""}
                                       << QStringList{kV7List.arg(single), kFirstPage.arg(single),
                                                      kSingleRequest.arg(single)};
  }

  // Although the further pages ignore their offset, the list must hold exactly the first 80
  // content names. Fetching must stop after offset 80.
  const QString circling = QString::number(kIgnoresOffsetUserId);
  QTest::newRow("further pages that ignore the offset")
      << QStringLiteral("http://photo.renren.com/photo/240000004/album/relatives") << kIgnoresOffsetUserId
      << QStringLiteral("李回环") << ContentNames(kIgnoresOffsetUserId, 80)
      << QStringList{"0080", "回环 80", "   1", ""}
      << QStringList{kV7List.arg(circling), kFirstPage.arg(circling), kFurtherPage.arg(circling).arg(40),
                     kFurtherPage.arg(circling).arg(80)};

  // The owner comes from the public page's own name. Only the page and its v7 list are fetched.
  QTest::newRow("public page, GBK gzip") << QStringLiteral("http://page.renren.com/sheying") << kPublicPageUserId
                                         << QStringLiteral("人人摄影社")
                                         << QStringList{"作品集", "循环分页", "社员合影"}
                                         << QStringList{"0001", "作品集", "  95", ""}
                                         << QStringList{QStringLiteral("http://page.renren.com/sheying"),
                                                        kV7List.arg(kPublicPageUserId)};

  // Nobody is named, so no owner or albums are found. The job still tries the v7 list, the first
  // page and the single request, each with an empty id.
  QTest::newRow("vanity page naming nobody")
      << QStringLiteral("http://www.renren.com/wuming") << quint64(0) << QString() << QStringList() << QStringList()
      << QStringList{QStringLiteral("http://www.renren.com/wuming"), kV7List.arg(QString()), kFirstPage.arg(QString()),
                     kSingleRequest.arg(QString())};
}

void TestRenrenLists::listsEveryAlbum() {
  QFETCH(QString, address);
  QFETCH(quint64, userId);
  QFETCH(QString, owner);
  QFETCH(QStringList, names);
  QFETCH(QStringList, knownRow);
  QFETCH(QStringList, fetched);
  // The override must outlive ListAlbums, because the v7 row's expected names depend on the clock.
  const ScopedClockOverride clock(PinnedNow());
  SiteSession site;
  site.RecordFetches();
  TestSession& session = *site.session;
  session.ListAlbums(address);

  // The whole URL sequence is compared, so an extra, missing or reordered fetch fails here.
  QCOMPARE(site.FetchedUrls(), fetched);
  QCOMPARE(session.dlg.ListKind, int(LISTKIND_RENREN));
  QCOMPARE(session.dlg.OwnerName, AsFolderLevel(owner));
  // Listing no album must raise exactly the nothing-found message. Listing any album must raise no
  // message at all.
  QCOMPARE(session.port.MessageTexts(), names.isEmpty() ? QStringList{kNothingFound} : QStringList());
  const QList<QStringList> rows = session.Rows();
  // knownRow may sit anywhere in the table. Its cells joined by '|' form the failure text.
  if (!knownRow.isEmpty()) QVERIFY2(rows.contains(knownRow), qPrintable(knownRow.join(u'|')));

  QList<QStringList> expected;
  const SampleUser* user = site.site.Content().FindUser(userId);
  QCOMPARE(session.dlg.Albums.Count(), int(names.size()));
  // Each record is checked against the sample album at the same position. The URL form follows the
  // user's list shape. nListPos must equal the index, so the list order is kept.
  for (int i = 0; i < names.size(); ++i) {
    const SampleAlbum& album = user->albums[static_cast<size_t>(i)];
    // The count and note come from the sample album, while the name comes from names, so the
    // overrides set in the data rows apply.
    expected.append(tests::RowCells(i + 1, names[i], tests::CountCell(album.reportedCount),
                                    album.password ? QStringLiteral("加密相册") : QString()));
    const ST_PERLISTRECORD& record = session.dlg.Albums.At(i);
    QCOMPARE(record.strUrl, user->albumList == AlbumListShape::V7 ? V7ListedAlbumUrl(*user, album)
                                                                  : ClassicListedAlbumUrl(*user, album));
    QCOMPARE(record.strCoverUrl, album.cover.Url());
    QCOMPARE(record.nPhotoCount, album.reportedCount);
    QCOMPARE(record.nFlags, album.password ? quint32(ALBUM_PASSWORD) : 0u);
    QCOMPARE(record.nListPos, i);
  }
  QCOMPARE(rows, expected);
  // Row i must point at album i, for exactly as many rows as albums.
  QCOMPARE(tests::RowAlbumIndexes(session), tests::FirstIndexes(int(names.size())));
}

// Each row gives the typed address, the one URL fetched, the single table row, the owner and the
// stored album URL. Query strings and fragments are dropped before the fetch. A v7 album is stored
// without its "v7" ending, keeping the trailing '/'.
void TestRenrenLists::readsSingleAlbumPages_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("fetched");
  QTest::addColumn<QStringList>("row");
  QTest::addColumn<QString>("owner");
  QTest::addColumn<QString>("albumUrl");

  const QString chenmo5 = QStringLiteral("http://photo.renren.com/photo/240000002/album-1200000005");
  QTest::newRow("classic, GBK") << chenmo5 + u"?frommyphoto#top" << chenmo5 << QStringList{"0001", "花草 5", "   2", ""}
                                << QStringLiteral("陈默") << chenmo5;
  const QString own = QStringLiteral("http://photo.renren.com/photo/240000001/album-1100000106");
  // Here the album belongs to the visitor, and the owner is still expected to be "林小夏".
  QTest::newRow("classic, the visitor's own: the guest name")
      << own << own << QStringList{"0001", "家庭聚会", "  12", ""} << QStringLiteral("林小夏") << own;
  const QString xian = QStringLiteral("http://photo.renren.com/photo/240000003/album-1300000007");
  QTest::newRow("classic, UTF-8 labelled gbk")
      << xian << xian << QStringList{"0001", "西安", "   2", ""} << QStringLiteral("周一鸣") << xian;

  const QString secret = QStringLiteral("http://photo.renren.com/photo/240000001/album-1100000105/");
  QTest::newRow("v7, the visitor's own: the visitor's name")
      << secret + u"v7#photo" << secret + u"v7" << QStringList{"0001", "私密相册", "   5", ""}
      << QStringLiteral("林小夏") << secret;
  const QString club = QStringLiteral("http://photo.renren.com/photo/600000001/album-1600000003/");
  QTest::newRow("v7, GBK gzip") << club + u"v7" << club + u"v7" << QStringList{"0001", "社员合影", "   8", ""}
                                << QStringLiteral("人人摄影社") << club;
  const QString shanghai = QStringLiteral("http://photo.renren.com/photo/240000003/album-1300000002/");
  QTest::newRow("v7, UTF-8 labelled gbk")
      << shanghai + u"v7?from=list" << shanghai + u"v7" << QStringList{"0001", "上海", "   3", ""}
      << QStringLiteral("周一鸣") << shanghai;
}

// A single album page must cost exactly one fetch and give exactly one row and one album. That
// album has no cover URL, and no message is shown.
void TestRenrenLists::readsSingleAlbumPages() {
  QFETCH(QString, address);
  QFETCH(QString, fetched);
  QFETCH(QStringList, row);
  QFETCH(QString, owner);
  QFETCH(QString, albumUrl);
  SiteSession site;
  site.RecordFetches();
  TestSession& session = *site.session;
  session.ListAlbums(address);

  QCOMPARE(site.FetchedUrls(), QStringList{fetched});
  QCOMPARE(session.Rows(), QList<QStringList>{row});
  QCOMPARE(tests::RowAlbumIndexes(session), tests::FirstIndexes(1));
  QCOMPARE(session.dlg.Albums.At(0).strUrl, albumUrl);
  QCOMPARE(session.dlg.Albums.At(0).strCoverUrl, QString());
  QCOMPARE(session.dlg.OwnerName, AsFolderLevel(owner));
  QCOMPARE(session.dlg.ListKind, int(LISTKIND_RENREN));
  QVERIFY(session.port.MessageTexts().isEmpty());
}

// A page that is no album page (here the site's 404 page) is no album.
void TestRenrenLists::missingAlbumAddsNothing_data() {
  QTest::addColumn<QString>("address");
  QTest::newRow("classic") << QStringLiteral("http://photo.renren.com/photo/240000002/album-1299999999");
  QTest::newRow("v7") << QStringLiteral("http://photo.renren.com/photo/240000002/album-1299999999/v7");
}

// An album page that is missing adds no album or row and raises the nothing-found message. The
// status line still reports that listing finished with 0 albums.
void TestRenrenLists::missingAlbumAddsNothing() {
  QFETCH(QString, address);
  SiteSession site;
  TestSession& session = *site.session;
  session.ListAlbums(address);
  QCOMPARE(session.dlg.Albums.Count(), 0);
  QCOMPARE(session.Rows(), QList<QStringList>());
  QCOMPARE(session.port.MessageTexts(), QStringList{kNothingFound});
  QCOMPARE(session.port.ControlText(IDC_STATUS1), QStringLiteral("获取相册列表完成，共0个"));
}

}  // namespace lumvane

// This builds a main() that runs every private slot of TestRenrenLists without creating a GUI
// application.
QTEST_GUILESS_MAIN(lumvane::TestRenrenLists)
#include "TestRenrenLists.moc"
