// How long a server can hold a transfer: a body must keep a minimal rate,
// and the connection of a redirect's next hop is bounded by the connect
// time-out, not by the read time-out. Time-outs are short, bounds generous.

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "WebTestSupport.h"
#include "platform/LoopbackListener.h"
#include "support/FixtureServer.h"
#include "web/UrlSource.h"

namespace lumvane {
class TestTransferBounds : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { tests::KeepProxiesOut(); }
  void bodySlowerThanTheMinimalRateFails_data();
  void bodySlowerThanTheMinimalRateFails();
  void redirectHopConnectsWithinTheConnectTimeOut();

 private:
  HttpSession session_{QString()};
};

void TestTransferBounds::bodySlowerThanTheMinimalRateFails_data() {
  QTest::addColumn<bool>("toFile");
  QTest::addColumn<int>("chunkSize");
  QTest::addColumn<bool>("good");
  // A piece every 100 ms, far inside the read time-out of 500 ms each, for
  // three seconds: at 10 bytes a second the body fails with its first rate
  // window; at 4 KB a second it arrives whole.
  QTest::newRow("page, one byte at a time") << false << 1 << false;
  QTest::newRow("picture, one byte at a time") << true << 1 << false;
  QTest::newRow("page, 400 bytes at a time") << false << 400 << true;
  QTest::newRow("picture, 400 bytes at a time") << true << 400 << true;
}

void TestTransferBounds::bodySlowerThanTheMinimalRateFails() {
  QFETCH(bool, toFile);
  QFETCH(int, chunkSize);
  QFETCH(bool, good);
  FixtureServer server;
  FixtureScript script;
  script.body = QByteArray(30 * chunkSize, 'x');
  script.chunkSize = chunkSize;
  script.chunkPauseMs = 100;
  server.Serve("/pic", script);
  QTemporaryDir folder;
  const QString target = toFile ? folder.filePath(QStringLiteral("1.jpg")) : QString();
  UrlSource source(session_);
  UrlRequest request = tests::ShortRequest(server.Url("/pic"), 5000, 500);
  request.outFile = target;
  QElapsedTimer timer;
  timer.start();
  QCOMPARE(source.Request(request, 0), good);
  if (good) {
    QCOMPARE(source.receivedLength, script.body.size());
    return;
  }
  // Ended with the first window, long before the body would have ended.
  QVERIFY2(timer.elapsed() < 2000, QByteArray::number(timer.elapsed()).constData());
  QVERIFY(source.receivedLength < script.body.size());
  if (toFile) QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestTransferBounds::redirectHopConnectsWithinTheConnectTimeOut() {
  // The next hop is a TLS address whose server never answers the greeting:
  // the connection is still being made when the read time-out passes.
  LoopbackListener mute;
  QVERIFY(mute.Listen(0));
  FixtureServer server;
  server.Serve("/start", FixtureScript::Redirect("https://127.0.0.1:" + QByteArray::number(mute.Port()) + "/next"));
  UrlSource source(session_);
  QElapsedTimer timer;
  timer.start();
  QVERIFY(!source.Request(tests::ShortRequest(server.Url("/start"), 1500, 200), 0));
  const qint64 elapsed = timer.elapsed();
  QVERIFY2(elapsed >= 1300 && elapsed < 6000, QByteArray::number(elapsed).constData());
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestTransferBounds)
#include "TestTransferBounds.moc"
