// What the engine reports about each picture of a run: saved, left out by
// the size filter, failed with its reason, or already on disk and not
// fetched at all. The progress text counts every picture done either way.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/ControlIds.h"
#include "download/DownloadBatch.h"
#include "download/DownloadEngine.h"
#include "support/FixtureServer.h"
#include "support/RecordingPort.h"
#include "web/HttpSession.h"

namespace lumvane {
namespace {

// Runs the download engine against a local fixture server and checks the report it fills in for
// each picture of a run. Picture builds a served response from a body, a status and a content
// type. Each test serves its targets and appends them to a DownloadBatch, named after the target.
// It then calls Run with a RecordingPort, so the status-text updates can be read back afterwards.
// The first test mixes a success, a picture under the size floor, an HTTP error and a page that is
// not a picture. The second marks pictures present, so only the remaining one is requested.
FixtureScript Picture(const QByteArray& body, int status = 200, const QByteArray& type = "image/jpeg") {
  FixtureScript script;
  script.status = status;
  script.headers = {{"Content-Type", type}};
  script.body = body;
  return script;
}

}  // namespace

class TestEngineReport : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyPictureIsAccountedFor();
  void presentPicturesAreNotFetched();
};

void TestEngineReport::everyPictureIsAccountedFor() {
  QTemporaryDir dir;
  FixtureServer server;
  HttpSession session{QString()};
  DownloadEngine engine(session);
  DownloadBatch batch;
  // The folder ends in a separator because file names are later appended to it directly when
  // checking what was written.
  batch.folder = dir.path() + u'/';
  const struct {
    QByteArray target;
    FixtureScript script;
  } pictures[] = {
      {"/good", Picture(QByteArray(3000, 'g'))},
      {"/small", Picture(QByteArray(500, 's'))},
      {"/missing", Picture("<h1>404</h1>", 404, "text/html")},
      {"/page", Picture("<html>sign in first</html>", 200, "text/html")},
  };
  for (const auto& picture : pictures) {
    server.Serve(picture.target, picture.script);
    // The saved name is the target without its leading slash plus ".jpg", so "/good" becomes
    // "good.jpg".
    batch.Append(server.Url(picture.target), QString::fromLatin1(picture.target.mid(1)) + u".jpg", {});
  }
  DownloadParams params;
  params.threadCount = 4;
  params.timeoutSec = 10;
  // With a floor of 1, the 500-byte body is expected to be filtered while the 3000-byte body is
  // saved.
  params.minSizeK = 1;
  RecordingPort port;
  DownloadRunReport report;
  QVERIFY(engine.Run(batch, params, port, IDC_STATUS2, {}, &report));

  QCOMPARE(report.total, 4);
  QCOMPARE(report.saved, 1);
  QCOMPARE(report.filtered, 1);
  QCOMPARE(report.failed, 2);
  QVERIFY(!report.Complete());
  // Results follow batch order. Failures are sorted by index before checking because, with four
  // threads, they may be recorded in any order.
  QCOMPARE(report.results, (std::vector<PictureResult>{PictureResult::Saved, PictureResult::Filtered,
                                                       PictureResult::Failed, PictureResult::Failed}));
  QCOMPARE(report.failures.size(), size_t(2));
  std::sort(report.failures.begin(), report.failures.end(), [](auto& a, auto& b) { return a.index < b.index; });
  QCOMPARE(report.failures[0].address, server.Url("/missing"));
  QCOMPARE(report.failures[0].Reason(), QStringLiteral("HTTP status 404"));
  // The HTML page answered with status 200 still fails as not a picture, and no file is left for
  // it.
  QCOMPARE(report.failures[1].reason, TransferFailure::NotAPicture);
  QVERIFY(QFile::exists(batch.folder + u"good.jpg"));
  QVERIFY(!QFile::exists(batch.folder + u"page.jpg"));
  // The progress text still counts every picture done.
  QCOMPARE(port.TextHistory(IDC_STATUS2).last(), QStringLiteral("已下载4/4......"));
}

void TestEngineReport::presentPicturesAreNotFetched() {
  QTemporaryDir dir;
  FixtureServer server;
  HttpSession session{QString()};
  DownloadEngine engine(session);
  DownloadBatch batch;
  batch.folder = dir.path() + u'/';
  for (const QByteArray target : {"/a", "/b", "/c"}) {
    // Each body repeats the target's own letter 2000 times, so the three pictures differ.
    server.Serve(target, Picture(QByteArray(2000, target[1])));
    batch.Append(server.Url(target), QString::fromLatin1(target.mid(1)) + u".jpg", {});
  }
  // Indices 0 and 2 are "/a" and "/c", which leaves "/b" as the only target the server should see.
  batch.MarkPresent(0);
  batch.MarkPresent(2);
  DownloadParams params;
  params.threadCount = 1;  // also: no pause before the only picture fetched
  params.timeoutSec = 10;
  RecordingPort port;
  DownloadRunReport report;
  QVERIFY(engine.Run(batch, params, port, IDC_STATUS2, {}, &report));
  QCOMPARE(report.present, 2);
  QCOMPARE(report.saved, 1);
  // With 2 present and 1 saved out of 3, the report is expected to be complete, unlike the first
  // test, where failures make it incomplete.
  QVERIFY(report.Complete());
  QCOMPARE(server.Requests().size(), 1);
  QCOMPARE(server.Requests().front().request.target, QByteArray("/b"));
  // Present pictures count as done in the progress text, so it reads 3/3 although only one picture
  // was fetched.
  QCOMPARE(port.TextHistory(IDC_STATUS2).last(), QStringLiteral("已下载3/3......"));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestEngineReport)
#include "TestEngineReport.moc"
