// Album names as they enter the list, on canned pages: cleaned, made unique
// and kept to 80 characters; and the single-album pages' name limit.

#include <QTest>

#include "CannedPages.h"
#include "CatalogueChecks.h"
#include "platform/Clock.h"
#include "support/TestSession.h"

namespace lumvane {
namespace {

// `CannedPages` answers only this address, so the job must derive it from the profile address for
// user 7 used below.
const QString kListAddress = QStringLiteral("http://photo.renren.com/photo/7/albumlist/v7?showAll=1#");

// A v7 list page of user 7 with one album per name.
QString V7ListPage(const QStringList& names) {
  // Each name becomes one entry with albumId 100 plus its index and a photo count of 1. Names are
  // inserted as written, so escapes in a name reach the page unchanged.
  QStringList entries;
  for (qsizetype i = 0; i < names.size(); ++i) {
    entries.append(u"{\"cover\":\"http:\\/\\/img.example\\/" + QString::number(i) + u".jpg\",\"albumName\":\"" +
                   names[i] + u"\",\"albumId\":\"" + QString::number(100 + i) +
                   u"\",\"sourceControl\":99,\"photoCount\":1,\"type\":0}");
  }
  return u"<title>人人网 - 测试的相册</title><script>'albumList': {\"albumList\":[" + entries.join(u',') +
         u"]}</script>";
}

QString Letters(qsizetype count, QChar letter = u'a') { return QString(count, letter); }

}  // namespace

class TestAlbumNames : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void namesAreCleanedUniqueAndShort_data();
  void namesAreCleanedUniqueAndShort();
  void singleAlbumNameLimit_data();
  void singleAlbumNameLimit();
};

// Names are cleaned first: characters such as '/', ':', '?', '*' and '|' are removed and spaces
// are trimmed. They are then cut to 80 and made unique with " (n)", using the smallest n not yet
// taken; letter case counts. For example "a/b", "ab" and " a:b " give "ab", "ab (1)" and "ab (2)".
void TestAlbumNames::namesAreCleanedUniqueAndShort_data() {
  QTest::addColumn<QStringList>("listed");
  QTest::addColumn<QStringList>("names");

  QTest::newRow("three equal") << QStringList{"旅行", "旅行", "旅行"} << QStringList{"旅行", "旅行 (1)", "旅行 (2)"};
  QTest::newRow("a taken number is passed over")
      << QStringList{"旅行", "旅行 (1)", "旅行"} << QStringList{"旅行", "旅行 (1)", "旅行 (2)"};
  QTest::newRow("letter case counts") << QStringList{"Trip", "trip", "TRIP"} << QStringList{"Trip", "trip", "TRIP"};
  QTest::newRow("compared once cleaned") << QStringList{"a/b", "ab", " a:b "} << QStringList{"ab", "ab (1)", "ab (2)"};
  // A name left empty after cleaning takes the pinned clock time, 2014-12-29 10:30:00, written as
  // 20141229103000.
  QTest::newRow("empty after cleaning: the time")
      << QStringList{"", "?*:|"} << QStringList{"20141229103000", "20141229103000 (1)"};
  QTest::newRow("100 characters keep 80") << QStringList{Letters(100)} << QStringList{Letters(80)};
  // Cut first, then made unique: the cut must not make two names equal.
  QTest::newRow("equal in their first 80") << QStringList{Letters(80) + u"x", Letters(80) + u"y", Letters(90)}
                                           << QStringList{Letters(80), Letters(76) + u" (1)", Letters(76) + u" (2)"};
  QTest::newRow("80 characters twice") << QStringList{Letters(80), Letters(80)}
                                       << QStringList{Letters(80), Letters(76) + u" (1)"};
  // The page writes the smile as "\\u" escapes of its surrogate pair.
  const QString smile = QString::fromUtf16(u"\U0001F600");
  const QString escapedSmile = QStringLiteral("\\ud83d\\ude00");
  // 79 letters plus the two-unit smile is 81 units; cutting at 80 would split the pair, so the
  // smile is dropped. 75 letters, the smile and 10 b's give 87 units, and the first 80 keep 75
  // letters, the smile and 3 b's. The duplicate needs 4 units for " (1)", and a cut at 76 would
  // split the smile, so it falls back to 75 letters.
  QTest::newRow("no cut inside a character")
      << QStringList{Letters(79) + escapedSmile, Letters(75) + escapedSmile + Letters(10, u'b'),
                     Letters(75) + escapedSmile + Letters(10, u'b')}
      << QStringList{Letters(79), Letters(75) + smile + u"bbb", Letters(75) + u" (1)"};
}

void TestAlbumNames::namesAreCleanedUniqueAndShort() {
  QFETCH(QStringList, listed);
  QFETCH(QStringList, names);
  // The clock is pinned so the empty-name row gets a fixed time; the override lasts until the end
  // of this scope.
  const ScopedClockOverride clock(QDateTime(QDate(2014, 12, 29), QTime(10, 30, 0)));
  const tests::CannedPages pages(QHash<QString, QString>{{kListAddress, V7ListPage(listed)}});
  TestSession session;
  session.app.fetchers = pages.Factory();
  session.ListAlbums(QStringLiteral("http://www.renren.com/7"));

  QList<QStringList> rows;
  for (int i = 0; i < names.size(); ++i) {
    // Row i+1 is expected to show the name and a count of one photo, which matches the page's
    // photoCount.
    rows.append(tests::RowCells(i + 1, names[i], tests::CountCell(1)));
    QCOMPARE(session.dlg.Albums.At(i).strName, names[i]);
  }
  QCOMPARE(session.Rows(), rows);
}

// Longer names are no album names: the page is taken for something else.
void TestAlbumNames::singleAlbumNameLimit_data() {
  // Both page layouts are tried with a 300-character name and a 301-character name; `added` says
  // whether the album is listed.
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("length");
  QTest::addColumn<bool>("added");

  const QString v7 = QStringLiteral("http://photo.renren.com/photo/7/album-8/v7");
  const QString v7Before = QStringLiteral("nx.user = {id : '0', name : \"访客\"};\nnx.data.photo = {'albumName':'");
  const QString v7After = QStringLiteral("','photoCount':3,'sourceControl':99};");
  const QString classic = QStringLiteral("http://photo.renren.com/photo/7/album-8");
  const QString classicBefore =
      QStringLiteral("<ul class=\"nav-tabs\"><li>测试</li></ul><div class=\"ablum-infor\"><h1>");
  const QString classicAfter = QStringLiteral("<span class=\"count\">(3张)</span></h1></div>");
  QTest::newRow("v7, 300") << v7 << v7Before << v7After << 300 << true;
  QTest::newRow("v7, 301") << v7 << v7Before << v7After << 301 << false;
  QTest::newRow("classic, 300") << classic << classicBefore << classicAfter << 300 << true;
  QTest::newRow("classic, 301") << classic << classicBefore << classicAfter << 301 << false;
}

void TestAlbumNames::singleAlbumNameLimit() {
  QFETCH(QString, address);
  QFETCH(QString, before);
  QFETCH(QString, after);
  QFETCH(int, length);
  QFETCH(bool, added);
  // The page is the layout's text before the name, the name of `length` letters, and the text
  // after it.
  const tests::CannedPages pages(QHash<QString, QString>{{address, before + Letters(length) + after}});
  TestSession session;
  session.app.fetchers = pages.Factory();
  session.ListAlbums(address);

  if (!added) {
    QCOMPARE(session.Rows(), QList<QStringList>());
    // At 301 characters nothing is listed and the single error message is shown instead.
    QCOMPARE(session.port.MessageTexts(),
             QStringList{"错误原因：\n1.你没有登录你的人人帐号(在登录菜单里登录,登录时需要勾上下次自动登录)\n2."
                         "你没有该相册的访问权限."});
    return;
  }
  // At 300 characters the album is listed under its first 80 letters, with the count of 3 taken
  // from the page.
  QCOMPARE(session.Rows(), QList<QStringList>{tests::RowCells(1, Letters(80), tests::CountCell(3))});
  QVERIFY(session.port.MessageTexts().isEmpty());
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestAlbumNames)
#include "TestAlbumNames.moc"
