// Several albums downloaded side by side against the sample site: the same
// files as one album after the other, never more requests at once than the
// thread count, connections kept across albums, a stop that leaves no
// marker on an unfinished album, and skip-old stopping at each album's
// marker.

#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <atomic>

#include "DownloadJobRig.h"
#include "download/DownloadJob.h"
#include "download/DownloadLists.h"
#include "samplesite/SampleContentBuilder.h"
#include "settings/SiteKind.h"

namespace lumvane {
namespace {

const QString kOwner = QStringLiteral("http://www.renren.com/jizhun");
const QString kOwnerFolder = QStringLiteral("基准用户/");

// The synthetic owner with an album of `count` pictures per entry; the
// pictures of album "PNG" are PNG files served as ".jpg" (for the format
// fix). Titles repeat across albums only through the album names.
SampleSiteContent Albums(const std::vector<int>& counts) {
  SampleSiteOptions options;
  options.demoContent = false;
  for (size_t i = 0; i < counts.size(); ++i) {
    const bool png = i == 1;
    options.syntheticAlbums.push_back({png ? QStringLiteral("PNG") : u"相册" + QString::number(i + 1), counts[i], 1500,
                                       png ? PictureFormat::Png : PictureFormat::Jpeg});
  }
  return BuildSampleSiteContent(options);
}

// Every file below the save folder with its bytes.
QMap<QString, QByteArray> Files(const DownloadJobRig& rig) {
  QMap<QString, QByteArray> files;
  for (const QString& path : rig.SavedTree()) {
    if (QFileInfo(rig.SaveFolder() + path).isFile()) files.insert(path, rig.SavedFile(path));
  }
  return files;
}

void SetRule(DownloadJobRig& rig, quint16 options, bool oneFolder) {
  SaveRule rule = rig.Session().dlg.Settings.Rule(SITE_RENREN);
  rule.options = options;
  if (oneFolder) {
    rule.folderSource = FOLDER_NONE;
    rule.nameSource = NAME_SEQUENCE;
  }
  rig.Session().dlg.Settings.SetRule(SITE_RENREN, rule);
}

// Picture files of a folder (not the lists, marker or record).
int PictureCount(const QString& folder) {
  return static_cast<int>(
      QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files).size());
}

}  // namespace

class TestAlbumsSideBySide : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sameFilesAsOneAfterTheOther_data();
  void sameFilesAsOneAfterTheOther();
  void requestsStayWithinTheThreadCount_data();
  void requestsStayWithinTheThreadCount();
  void stopLeavesNoMarkerOnAnUnfinishedAlbum();
  void skipOldStopsAtEachAlbumsMarker();
};

void TestAlbumsSideBySide::sameFilesAsOneAfterTheOther_data() {
  QTest::addColumn<int>("options");
  QTest::addColumn<bool>("oneFolder");
  QTest::addColumn<int>("threads");
  const int lists = OPT_NAME_LIST | OPT_FIX_FORMAT | OPT_FIX_ORDER;
  QTest::newRow("a folder per album, name lists and fixes") << lists << false << 5;
  QTest::newRow("one folder for all albums") << lists << true << 5;
  QTest::newRow("one folder for all albums, skip-old") << (lists | OPT_SKIP_OLD) << true << 15;
  QTest::newRow("address lists") << int(OPT_LIST_ONLY | OPT_NAME_LIST) << false << 5;
}

// Against a run with one thread, which takes the albums one by one. Each
// runs twice into its folder: the second run meets the files of the first.
void TestAlbumsSideBySide::sameFilesAsOneAfterTheOther() {
  QFETCH(int, options);
  QFETCH(bool, oneFolder);
  QFETCH(int, threads);
  const SampleSiteContent content = Albums({2, 2, 0, 1, 1});
  DownloadJobRig one(content);
  DownloadJobRig many(content);
  for (auto [rig, count] : {std::pair{&one, 1}, std::pair{&many, threads}}) {
    SetRule(*rig, static_cast<quint16>(options), oneFolder);
    rig->SetParams(count);
    for (int run = 0; run < 2; ++run) {
      rig->List(kOwner);
      rig->Download();
    }
  }
  const QMap<QString, QByteArray> expected = Files(one);
  QVERIFY(expected.size() > 5);
  QCOMPARE(Files(many).keys(), expected.keys());
  for (const QString& path : expected.keys())
    QVERIFY2(Files(many).value(path) == expected.value(path), qPrintable(path));
  QCOMPARE(many.Session().download.state.total, one.Session().download.state.total);
}

void TestAlbumsSideBySide::requestsStayWithinTheThreadCount_data() {
  QTest::addColumn<int>("threads");
  QTest::newRow("2 threads") << 2;
  QTest::newRow("5 threads") << 5;
}

void TestAlbumsSideBySide::requestsStayWithinTheThreadCount() {
  QFETCH(int, threads);
  // Twelve small albums and one of two list pages.
  std::vector<int> counts(12, 3);
  counts.push_back(45);
  DownloadJobRig rig(Albums(counts));
  rig.SetParams(threads);
  rig.List(kOwner);
  HttpServer& server = rig.Site().Server();
  server.ResetCounts();
  rig.Download();

  const DownloadJobState& state = rig.Session().download.state;
  QCOMPARE(state.saved, 12 * 3 + 45);
  QCOMPARE(state.failed, 0);
  QVERIFY2(server.MostRequestsAtOnce() <= threads, qPrintable(QString::number(server.MostRequestsAtOnce())));
  // Each worker keeps one connection for pages and one for pictures,
  // whatever the number of albums.
  QVERIFY2(server.ConnectionsAccepted() <= 2 * threads, qPrintable(QString::number(server.ConnectionsAccepted())));
  for (int i = 1; i <= 12; ++i) {
    const QString folder =
        rig.SaveFolder() + kOwnerFolder + (i == 2 ? QStringLiteral("PNG") : u"相册" + QString::number(i)) + u'/';
    QCOMPARE(PictureCount(folder), 3);
    QVERIFY(!ReadDownloadMarker(folder).isEmpty());
  }
}

// Stopped while the third album's list is read: albums that were not done
// get no marker, nothing starts after the stop, and a skip-old run then
// fetches what is missing and leaves the same files as a run never stopped.
void TestAlbumsSideBySide::stopLeavesNoMarkerOnAnUnfinishedAlbum() {
  const SampleSiteContent content = Albums({4, 4, 4, 4, 4, 4});
  DownloadJobRig rig(content);
  rig.SetOptions(OPT_SKIP_OLD);
  rig.SetParams(3);
  rig.List(kOwner);
  HttpServer& server = rig.Site().Server();
  const QString thirdAlbum = u"album-" + QString::number(content.users.front().albums[2].id);
  // Workers read lists side by side: the first to reach the third album stops.
  std::atomic<int> receivedAtStop{-1};
  rig.RecordFetches([&](const QString& url, int) {
    if (!url.contains(thirdAlbum)) return;
    int none = -1;
    if (receivedAtStop.compare_exchange_strong(none, server.RequestsReceived())) OnDownload(rig.Session().download);
  });
  server.ResetCounts();
  rig.Download();

  const DownloadJobState& state = rig.Session().download.state;
  QVERIFY(state.stopped);
  QVERIFY(receivedAtStop > 0);
  // At most the requests on their way when "下载" was pressed again.
  QVERIFY2(server.RequestsReceived() - receivedAtStop.load() <= 3,
           qPrintable(QStringLiteral("%1 after %2").arg(server.RequestsReceived()).arg(receivedAtStop.load())));
  int finished = 0;
  for (const SampleAlbum& album : content.users.front().albums) {
    const QString folder = rig.SaveFolder() + kOwnerFolder + album.name + u'/';
    const bool marked = !ReadDownloadMarker(folder).isEmpty();
    QVERIFY2(!marked || PictureCount(folder) == 4, qPrintable(album.name));
    finished += marked ? 1 : 0;
  }
  QVERIFY(finished < 6);

  rig.RecordFetches();
  rig.List(kOwner);
  rig.Download();
  DownloadJobRig whole(content);
  whole.SetOptions(OPT_SKIP_OLD);
  whole.SetParams(3);
  whole.List(kOwner);
  whole.Download();
  QCOMPARE(Files(rig), Files(whole));
}

// Every album was downloaded; each got two new pictures since. A skip-old
// run with albums side by side fetches only those.
void TestAlbumsSideBySide::skipOldStopsAtEachAlbumsMarker() {
  const SampleSiteContent grown = Albums({5, 5, 5, 5});
  SampleSiteContent first = grown;
  for (SampleAlbum& album : first.users.front().albums)
    album.pictures.erase(album.pictures.begin(), album.pictures.begin() + 2);
  DownloadJobRig before(first);
  before.SetOptions(OPT_SKIP_OLD);
  before.List(kOwner);
  before.Download();

  DownloadJobRig after(grown);
  after.SetOptions(OPT_SKIP_OLD);
  after.SetParams(5);
  after.List(kOwner);
  after.Session().Download(before.SaveFolder());
  const DownloadJobState& state = after.Session().download.state;
  QCOMPARE(state.albumsAtMarker, 4);
  QCOMPARE(state.saved, 4 * 2);
  QCOMPARE(after.Site().PicturesServed(), 4 * 2);
  for (const SampleAlbum& album : grown.users.front().albums) {
    const QString folder = before.SaveFolder() + kOwnerFolder + album.name + u'/';
    QCOMPARE(PictureCount(folder), 5);
    QCOMPARE(ReadDownloadMarker(folder), album.pictures.front().Url());
  }
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestAlbumsSideBySide)
#include "TestAlbumsSideBySide.moc"
