// A site that asks the job to slow down (429, 503): pictures wait as it
// asks and are saved, the status line says why the job waits, the requests
// in flight drop while such answers keep coming, and without back-off the
// pictures fail as before.

#include <QDir>
#include <QTest>

#include "DownloadJobRig.h"
#include "app/ControlIds.h"
#include "download/DownloadEngine.h"
#include "download/DownloadTexts.h"

namespace lumvane {
namespace {

int PictureFiles(const QString& folder) { return int(QDir(folder).entryList({"*.jpg"}, QDir::Files).size()); }

}  // namespace

class TestPoliteBackOff : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tooManyRequestsWaitAsAsked_data();
  void tooManyRequestsWaitAsAsked();
  void requestsInFlightDropWhileTheSiteIsBusy();
};

void TestPoliteBackOff::tooManyRequestsWaitAsAsked_data() {
  QTest::addColumn<int>("threads");
  QTest::addColumn<int>("pictures");
  QTest::addColumn<bool>("backOff");
  QTest::newRow("one thread") << 1 << 2 << true;
  QTest::newRow("three threads") << 3 << 4 << true;
  QTest::newRow("no back-off") << 3 << 4 << false;
}

void TestPoliteBackOff::tooManyRequestsWaitAsAsked() {
  QFETCH(int, threads);
  QFETCH(int, pictures);
  QFETCH(bool, backOff);
  DownloadJobRig rig(OneAlbum(pictures));
  rig.Site().SlowDownPictures(2);  // "429, Retry-After: 1" twice for each picture
  rig.Session().app.Engine().SetPoliteBackOff(backOff);
  rig.SetParams(threads);
  rig.List(kSyntheticOwner);
  rig.Download();
  const DownloadJobState& state = rig.Session().download.state;
  const QStringList status2 = rig.Session().port.TextHistory(IDC_STATUS2);
  if (backOff) {
    QCOMPARE(state.saved, pictures);
    QCOMPARE(state.failed, 0);
    QCOMPARE(PictureFiles(rig.SaveFolder() + kAlbumFolder), pictures);
    QVERIFY2(status2.contains(SlowDownStatus(1)), qPrintable(status2.join(u'|')));
  } else {
    QCOMPARE(state.saved, 0);
    QCOMPARE(state.failed, pictures);
    QCOMPARE(state.failures.front().Reason(), QStringLiteral("HTTP status 429"));
    QVERIFY(!status2.contains(SlowDownStatus(1)));
  }
  QTRY_COMPARE(rig.Site().PicturesServed(), state.saved);
}

void TestPoliteBackOff::requestsInFlightDropWhileTheSiteIsBusy() {
  constexpr int kThreads = 8;
  DownloadJobRig rig(OneAlbum(24));
  const SampleAlbum& album = rig.User(kSyntheticUserId).albums.front();
  rig.ScriptPictureHost(album.pictures.front().host, album.pictures);
  // Every picture is first answered 503 (without Retry-After), then sent;
  // each answer takes a while, so that requests overlap at the server.
  for (const SamplePicture& picture : album.pictures) {
    FixtureScript busy;
    busy.status = 503;
    busy.headerDelayMs = 150;
    FixtureScript good;
    good.headers = {{"Content-Type", "image/jpeg"}};
    good.body = rig.Bytes(picture);
    good.headerDelayMs = 150;
    rig.pictures.Serve(picture.Path(), QList<FixtureScript>{busy, good});
  }
  rig.SetParams(kThreads);
  rig.List(kSyntheticOwner);
  rig.Download();
  const DownloadJobState& state = rig.Session().download.state;
  QCOMPARE(state.saved, 24);
  QCOMPARE(state.failed, 0);

  QList<FixtureRequest> requests = rig.pictures.Requests();
  QCOMPARE(requests.size(), 48);
  std::sort(requests.begin(), requests.end(),
            [](const FixtureRequest& a, const FixtureRequest& b) { return a.arrived < b.arrived; });
  // The first wave went out at up to the thread count and was told to slow
  // down; whatever came after it never had as many in hand.
  const QList<FixtureRequest> firstWave = requests.mid(0, kThreads);
  int waveEnd = 0;
  for (const FixtureRequest& request : firstWave) waveEnd = std::max(waveEnd, request.finishing);
  QList<FixtureRequest> later;
  for (const FixtureRequest& request : requests) {
    if (request.arrived > waveEnd) later.append(request);
  }
  QVERIFY(later.size() >= 24);
  QVERIFY2(MostAtOnce(later) < kThreads, qPrintable(QString::number(MostAtOnce(later))));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestPoliteBackOff)
#include "TestPoliteBackOff.moc"
