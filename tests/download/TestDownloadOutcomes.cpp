// What a download job achieved when pictures fail, and what a later
// skip-old run does about it: failed pictures are counted and named, the
// marker never moves past one, a rerun fetches only what is missing, and
// no file of an earlier run is ever overwritten.

#include <QDir>
#include <QFile>
#include <QTest>

#include "DownloadJobRig.h"
#include "app/ControlIds.h"
#include "download/DownloadLists.h"

// Lets TransferFailure serve as a QTest data column.
Q_DECLARE_METATYPE(lumvane::TransferFailure)

namespace lumvane {
namespace {

// Lists only *.jpg files, without hidden files, sorted by name.
QStringList PictureFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

QStringList Targets(const FixtureServer& server) {
  QStringList targets;
  // Duplicates are kept, so a target's count is the number of times it was requested.
  for (const FixtureRequest& request : server.Requests()) targets.append(QString::fromLatin1(request.request.target));
  targets.sort();
  return targets;
}

}  // namespace

class TestDownloadOutcomes : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void failedPicturesAreCountedAndKeepTheMarker_data();
  void failedPicturesAreCountedAndKeepTheMarker();
  void skipOldRerunFetchesOnlyWhatIsMissing();
  void skipOldNeverOverwritesAnEarlierFile();
  void staleTemporaryFilesGo();
};

void TestDownloadOutcomes::failedPicturesAreCountedAndKeepTheMarker_data() {
  // shape picks how pictures 4 to 6 fail: 0 a 404 status, 1 an HTML page, 2 a connection cut after
  // 500 bytes.
  QTest::addColumn<int>("shape");
  QTest::addColumn<TransferFailure>("reason");
  QTest::newRow("not found") << 0 << TransferFailure::HttpStatus;
  QTest::newRow("a page served instead") << 1 << TransferFailure::NotAPicture;
  QTest::newRow("server gone mid-picture") << 2 << TransferFailure::Connection;
}

void TestDownloadOutcomes::failedPicturesAreCountedAndKeepTheMarker() {
  QFETCH(int, shape);
  QFETCH(TransferFailure, reason);
  DownloadJobRig rig(OneAlbum(6));
  const SampleAlbum& album = rig.User(kSyntheticUserId).albums.front();
  // The second half of the album fails.
  rig.ScriptPictureHost(album.pictures.front().host, album.pictures, [shape](FixtureScript& script, int index) {
    // Pictures at index 0 to 2 are served whole, and only the others fail.
    if (index < 3) return;
    if (shape == 0) {
      script.status = 404;
    } else if (shape == 1) {
      script.headers = {{"Content-Type", "text/html"}};
      script.body = "<html><body>请先登录</body></html>";
    } else {
      script.chunkSize = 500;
      script.cutAfter = 500;
      script.cutWithReset = true;
    }
  });
  const QString folder = rig.SaveFolder() + kAlbumFolder;
  QDir().mkpath(folder);
  const QString earlier = QStringLiteral("http://fmn.rrimg.com/an/earlier/first.jpg");
  // The marker written by an earlier run must survive a run in which pictures failed.
  WriteDownloadMarker(earlier, folder);
  rig.SetParams(3);
  rig.List(kSyntheticOwner);
  rig.Download();

  const DownloadJobState& state = rig.Session().download.state;
  QCOMPARE(state.saved, 3);
  QCOMPARE(state.failed, 3);
  QCOMPARE(state.failures.size(), size_t(3));
  QStringList failed;
  for (const PictureFailure& failure : state.failures) {
    QCOMPARE(failure.reason, reason);
    failed.append(failure.address);
  }
  failed.sort();
  QStringList expected;
  for (int i = 3; i < 6; ++i) expected.append(album.pictures[static_cast<size_t>(i)].Url());
  expected.sort();
  QCOMPARE(failed, expected);
  QCOMPARE(PictureFiles(folder), (QStringList{"1.jpg", "2.jpg", "3.jpg"}));
  QCOMPARE(ReadDownloadMarker(folder), earlier);
  RecordingPort& port = rig.Session().port;
  // Failed pictures count as handled, so the progress reaches 6/6 while 3 of them failed.
  QVERIFY(port.TextHistory(IDC_STATUS2).contains(QStringLiteral("已下载6/6......")));
  QVERIFY(port.TextHistory(IDC_STATUS2).contains(QStringLiteral("有3张图片下载失败")));
  QCOMPARE(port.TextHistory(IDC_STATUS1).last(), QStringLiteral("下载完毕，3张图片下载失败"));
  // A failed picture leaves no .part file behind.
  for (const QString& entry : rig.SavedTree()) QVERIFY2(!entry.endsWith(QStringLiteral(".part")), qPrintable(entry));
}

void TestDownloadOutcomes::skipOldRerunFetchesOnlyWhatIsMissing() {
  DownloadJobRig rig(OneAlbum(6));
  const SampleAlbum& album = rig.User(kSyntheticUserId).albums.front();
  const QByteArray host = album.pictures.front().host;
  rig.ScriptPictureHost(host, album.pictures, [](FixtureScript& script, int index) {
    // Odd indexes fail, so indexes 0, 2 and 4 are saved as 1.jpg, 3.jpg and 5.jpg.
    if (index % 2 == 1) script.status = 404;
  });
  rig.SetOptions(OPT_SKIP_OLD);
  rig.SetParams(3);
  rig.List(kSyntheticOwner);
  rig.Download();
  const QString folder = rig.SaveFolder() + kAlbumFolder;
  QCOMPARE(PictureFiles(folder), (QStringList{"1.jpg", "3.jpg", "5.jpg"}));
  // With failures in the run, no marker is written.
  QCOMPARE(ReadDownloadMarker(folder), QString());

  // The server is whole again: only the three missing pictures are fetched.
  const qsizetype asked = rig.pictures.Requests().size();
  rig.ScriptPictureHost(host, album.pictures);
  rig.List(kSyntheticOwner);
  rig.Download();
  QStringList missing;
  for (int i : {1, 3, 5}) missing.append(QString::fromLatin1(album.pictures[static_cast<size_t>(i)].Path()));
  // The second run adds exactly three requests, one for each missing picture.
  QCOMPARE(Targets(rig.pictures).size(), asked + 3);
  QStringList fetched = Targets(rig.pictures);
  for (const QString& target : missing) QVERIFY2(fetched.count(target) == 3, qPrintable(target));  // 2 tries + 1
  const DownloadJobState& state = rig.Session().download.state;
  // The three files from the first run are counted as present and are not fetched again.
  QCOMPARE(state.present, 3);
  QCOMPARE(state.saved, 3);
  QCOMPARE(state.failed, 0);
  for (int i = 0; i < 6; ++i) {
    const QString name = kAlbumFolder + QString::number(i + 1) + u".jpg";
    QVERIFY2(rig.SavedFile(name) == rig.Bytes(album.pictures[static_cast<size_t>(i)]), qPrintable(name));
  }
  // Once the album is whole, the marker holds its first picture.
  QCOMPARE(ReadDownloadMarker(folder), album.pictures.front().Url());

  // Complete now: a third run finds nothing new and fetches nothing.
  const qsizetype before = rig.pictures.Requests().size();
  rig.List(kSyntheticOwner);
  rig.Download();
  QCOMPARE(rig.pictures.Requests().size(), before);
  // The third run stops at the marker, so there is nothing to download.
  QCOMPARE(rig.Session().download.state.albumsAtMarker, 1);
  QCOMPARE(rig.Session().download.state.total, 0);
}

void TestDownloadOutcomes::skipOldNeverOverwritesAnEarlierFile() {
  // The album had three pictures at the first download; two new ones came
  // before them since.
  SampleSiteContent grown = OneAlbum(5);
  SampleSiteContent first = grown;
  auto& firstPictures = first.users.front().albums.front().pictures;
  // The first site lacks the two newest pictures, so its 1.jpg to 3.jpg are indexes 2 to 4 of the
  // grown album.
  firstPictures.erase(firstPictures.begin(), firstPictures.begin() + 2);
  DownloadJobRig before(first);
  before.SetOptions(OPT_SKIP_OLD);
  before.List(kSyntheticOwner);
  before.Download();
  const QString folder = before.SaveFolder() + kAlbumFolder;
  QCOMPARE(PictureFiles(folder), (QStringList{"1.jpg", "2.jpg", "3.jpg"}));

  DownloadJobRig after(grown);
  after.SetOptions(OPT_SKIP_OLD);
  after.List(kSyntheticOwner);
  // The second rig downloads into the first rig's save folder, where the earlier files are.
  after.Session().Download(before.SaveFolder());
  const auto& pictures = grown.users.front().albums.front().pictures;
  // Names that are already taken get "(1)": the new pictures at index 0 and 1 become 1(1).jpg and
  // 2(1).jpg.
  QCOMPARE(PictureFiles(folder), (QStringList{"1(1).jpg", "1.jpg", "2(1).jpg", "2.jpg", "3.jpg"}));
  const std::pair<QString, size_t> files[] = {
      {"1(1).jpg", 0}, {"2(1).jpg", 1}, {"1.jpg", 2}, {"2.jpg", 3}, {"3.jpg", 4}};
  for (const auto& [name, index] : files)
    QVERIFY2(before.SavedFile(kAlbumFolder + name) == after.Bytes(pictures[index]), qPrintable(name));
  QCOMPARE(ReadDownloadMarker(folder), pictures.front().Url());
}

void TestDownloadOutcomes::staleTemporaryFilesGo() {
  DownloadJobRig rig(OneAlbum(2));
  const QString folder = rig.SaveFolder() + kAlbumFolder;
  QDir().mkpath(folder);
  // After the run, only the first of these files is gone; the file with the same prefix but a
  // different tail and the plain .part file stay.
  const QStringList left = {".lumvane-0123456789abcdef.part", ".lumvane-notours.part", "notes.part"};
  for (const QString& name : left) {
    QFile file(folder + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("half a picture");
  }
  rig.List(kSyntheticOwner);
  rig.Download();
  QCOMPARE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden, QDir::Name),
           (QStringList{".lumvane-notours.part", "notes.part"}));
  QCOMPARE(PictureFiles(folder), (QStringList{"1.jpg", "2.jpg"}));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestDownloadOutcomes)
#include "TestDownloadOutcomes.moc"
