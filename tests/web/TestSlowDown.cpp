// When the site asks the client to slow down: the wait Retry-After asks
// for, the growing pause otherwise, the job-wide limit of requests in
// flight, and UrlSource trying again through the gate.

#include <QTest>
#include <thread>

#include "WebTestSupport.h"
#include "support/FixtureServer.h"
#include "web/RequestGate.h"
#include "web/SlowDown.h"
#include "web/UrlSource.h"

// Registers std::optional<qint64> so QTest can use it as a column type.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace lumvane {
namespace {

// A fixed "now" turns the dates in Retry-After into fixed second counts. For example, the IMF date
// row lies 45 seconds after it.
const QDateTime kNow(QDate(2015, 10, 21), QTime(7, 28, 0), Qt::UTC);

FixtureScript Answer(int status, const QByteArray& retryAfter = {}) {
  FixtureScript script;
  script.status = status;
  script.headers = {{"Content-Type", "text/plain"}};
  // A default {} argument is null and adds no header, but an empty non-null value would add an
  // empty Retry-After.
  if (!retryAfter.isNull()) script.headers.append({"Retry-After", retryAfter});
  // Only a 200 answer carries "the page", so the tests can tell the good answer from a slow-down
  // body.
  script.body = status == 200 ? "the page" : "busy";
  return script;
}

}  // namespace

class TestSlowDown : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { tests::KeepProxiesOut(); }
  void retryAfter_data();
  void retryAfter();
  void pauseGrowsWithJitterAndIsBounded();
  void limitHalvesOncePerCutAndClimbsBackSlowly();
  void heldAndStoppedRequestsWait();
  void sourceTriesAgainAsTheSiteAsks_data();
  void sourceTriesAgainAsTheSiteAsks();
  void stopEndsTheWaitAtOnce();

 private:
  HttpSession session_{QString()};
};

// The header text may be a whole response head or just loose lines. The name matches in any case,
// and spaces around the value are trimmed.
void TestSlowDown::retryAfter_data() {
  QTest::addColumn<QByteArray>("headers");
  QTest::addColumn<std::optional<qint64>>("seconds");
  const auto row = [](const char* name, const QByteArray& headers, std::optional<qint64> seconds) {
    QTest::newRow(name) << headers << seconds;
  };
  row("delta seconds", "HTTP/1.1 429 x\r\nRetry-After: 7\r\n\r\n", 7);
  row("name in any case, spaces", "HTTP/1.1 503 x\r\nretry-after:   30  \r\n", 30);
  row("IMF date", "Retry-After: Wed, 21 Oct 2015 07:28:45 GMT\r\n", 45);
  row("RFC 850 date", "Retry-After: Wednesday, 21-Oct-15 07:29:00 GMT\r\n", 60);
  row("asctime date", "Retry-After: Wed Oct 21 07:30:00 2015\r\n", 120);
  // A date already past gives 0, not a negative count.
  row("date in the past", "Retry-After: Wed, 21 Oct 2015 07:00:00 GMT\r\n", 0);
  // A delta too large to hold is clamped to kMaxRetryAfterSeconds instead of being rejected.
  row("huge delta", "Retry-After: 99999999999999999999999\r\n", kMaxRetryAfterSeconds);
  row("absent", "HTTP/1.1 429 x\r\nContent-Type: text/html\r\n", std::nullopt);
  // Negative numbers, words, impossible dates and zones other than GMT all give no value.
  row("negative", "Retry-After: -5\r\n", std::nullopt);
  row("words", "Retry-After: soon\r\n", std::nullopt);
  row("impossible date", "Retry-After: Wed, 31 Feb 2015 07:28:45 GMT\r\n", std::nullopt);
  row("other zone", "Retry-After: Wed, 21 Oct 2015 07:28:45 CET\r\n", std::nullopt);
}

void TestSlowDown::retryAfter() {
  QFETCH(QByteArray, headers);
  QFETCH(std::optional<qint64>, seconds);
  QCOMPARE(RetryAfterSeconds(headers, kNow), seconds);
}

void TestSlowDown::pauseGrowsWithJitterAndIsBounded() {
  // A Retry-After of 3 seconds gives 3000 ms whatever the jitter and retry count, but is capped at
  // kMaxRetryAfterSeconds. A Retry-After of 0 gives no pause even on retry 3.
  QCOMPARE(SlowDownPauseMs(0, 3, 0.9), 3000);
  QCOMPARE(SlowDownPauseMs(0, 100000, 0.0), kMaxRetryAfterSeconds * 1000);
  QCOMPARE(SlowDownPauseMs(3, 0, 0.5), 0);
  for (int retry = 0; retry < 10; ++retry) {
    // Without Retry-After the base doubles with each retry, up to kMaxSlowDownPauseSeconds. Jitter
    // 0 gives half the base; jitter near 1 gives just under the base. For retry 2 the base is 4000
    // ms, so the results are 2000 ms and something between 3600 and 4000 ms.
    const qint64 base = std::min<qint64>(qint64{1} << retry, kMaxSlowDownPauseSeconds) * 1000;
    QCOMPARE(SlowDownPauseMs(retry, std::nullopt, 0.0), base / 2);
    QVERIFY(SlowDownPauseMs(retry, std::nullopt, 0.999) <= base);
    QVERIFY(SlowDownPauseMs(retry, std::nullopt, 0.999) > base * 9 / 10);
  }
}

void TestSlowDown::limitHalvesOncePerCutAndClimbsBackSlowly() {
  RequestGate gate(8, true);
  // The eight tickets enter together as one wave at the starting limit of 8.
  std::vector<RequestGate::Ticket> tickets(8);
  for (auto& ticket : tickets) QVERIFY(gate.Enter(ticket));
  QCOMPARE(gate.InFlight(), 8);
  // Eight answers to slow down from one wave cut the limit once.
  for (const auto& ticket : tickets) gate.Leave(ticket, RequestGate::Outcome::SlowDown);
  QCOMPARE(gate.Limit(), 4);
  // Each new wave that is told to slow down halves it again, down to 1.
  for (int expected : {2, 1, 1}) {
    RequestGate::Ticket ticket;
    QVERIFY(gate.Enter(ticket));
    gate.Leave(ticket, RequestGate::Outcome::SlowDown);
    QCOMPARE(gate.Limit(), expected);
  }
  // Failures of the network say nothing of the pace.
  RequestGate::Ticket ticket;
  QVERIFY(gate.Enter(ticket));
  gate.Leave(ticket, RequestGate::Outcome::Failed);
  QCOMPARE(gate.Limit(), 1);
  // One more after each stretch of as many good answers as the limit.
  QList<int> limits;
  for (int i = 0; i < 40; ++i) {
    QVERIFY(gate.Enter(ticket));
    gate.Leave(ticket, RequestGate::Outcome::Answered);
    limits.append(gate.Limit());
  }
  QCOMPARE(limits.mid(0, 6), (QList<int>{2, 2, 3, 3, 3, 4}));
  QCOMPARE(limits.last(), 8);
  // LowestLimit keeps the smallest limit reached, even after the climb back.
  QCOMPARE(gate.LowestLimit(), 1);

  // Without back-off the limit stays where it is.
  RequestGate plain(3, false);
  QVERIFY(plain.Enter(ticket));
  plain.Leave(ticket, RequestGate::Outcome::SlowDown);
  QCOMPARE(plain.Limit(), 3);
}

void TestSlowDown::heldAndStoppedRequestsWait() {
  RequestGate gate(2, true);
  RequestGate::Ticket first;
  QVERIFY(gate.Enter(first));
  // Hold blocks new entries even below the limit, while WaitIdle returns once the requests already
  // in flight have ended.
  gate.Hold();
  std::atomic<int> entered{0};
  std::thread waiter([&] {
    RequestGate::Ticket ticket;
    if (gate.Enter(ticket)) {
      ++entered;
      gate.Leave(ticket, RequestGate::Outcome::Answered);
    }
  });
  std::atomic<bool> wasIdle{false};
  std::thread idle([&] { wasIdle = gate.WaitIdle(); });
  // The pause gives the waiter time to block in Enter before the check.
  QTest::qWait(300);
  QCOMPARE(entered.load(), 0);  // held, though below the limit
  gate.Leave(first, RequestGate::Outcome::Answered);
  idle.join();  // the request in flight ended
  QVERIFY(wasIdle);
  gate.Resume();
  waiter.join();
  QCOMPARE(entered.load(), 1);

  // A stop ends every wait, and later ones at once.
  std::atomic<bool> stop{false};
  // The third argument is a stop test. Once it returns true, waiting Enter and Sleep calls return
  // false, and later Enter calls are refused at once.
  RequestGate stopping(1, true, [&] { return stop.load(); });
  QVERIFY(stopping.Enter(first));
  std::atomic<int> refused{0};
  std::thread blocked([&] {
    RequestGate::Ticket ticket;
    if (!stopping.Enter(ticket)) ++refused;
  });
  std::thread sleeper([&] {
    if (!stopping.Sleep(60000)) ++refused;
  });
  QTest::qWait(100);
  stop = true;
  blocked.join();
  sleeper.join();
  QCOMPARE(refused.load(), 2);
  RequestGate::Ticket later;
  QVERIFY(!stopping.Enter(later));
}

void TestSlowDown::sourceTriesAgainAsTheSiteAsks_data() {
  QTest::addColumn<bool>("polite");
  QTest::addColumn<bool>("file");
  QTest::addColumn<int>("slowDowns");  // answers 429 before the good one
  QTest::addColumn<bool>("got");
  QTest::addColumn<int>("requests");
  QTest::newRow("page, two 429s") << true << false << 2 << true << 3;
  QTest::newRow("file, two 429s") << true << true << 2 << true << 3;
  QTest::newRow("page, tries spent") << true << false << kSlowDownTries << false << kSlowDownTries;
  QTest::newRow("file, tries spent") << true << true << kSlowDownTries << false << kSlowDownTries;
  // Without back-off a page keeps whatever came, and a file fails after its
  // two ordinary attempts.
  QTest::newRow("page, no back-off") << false << false << 2 << true << 1;
  QTest::newRow("file, no back-off") << false << true << 2 << false << 2;
}

void TestSlowDown::sourceTriesAgainAsTheSiteAsks() {
  QFETCH(bool, polite);
  QFETCH(bool, file);
  QFETCH(int, slowDowns);
  QFETCH(bool, got);
  QFETCH(int, requests);
  FixtureServer server;
  QList<FixtureScript> scripts;
  // Every 429 carries a Retry-After of 0, so the retries run without waiting.
  for (int i = 0; i < slowDowns; ++i) scripts.append(Answer(429, "0"));
  scripts.append(Answer(200));
  server.Serve("/p", scripts);
  QTemporaryDir folder;
  RequestGate gate(2, polite);
  QList<int> notices;
  // The notice fires once for each slow-down that is followed by a wait. The last refused try is
  // not followed by one, so polite rows expect requests - 1 notices.
  gate.SetSlowDownNotice([&](int seconds) { notices.append(seconds); });
  UrlSource source(session_);
  source.SetGate(&gate);
  UrlRequest request = tests::LenientRequest(server.Url("/p"), file ? folder.filePath("p.jpg") : QString());
  // Files get two ordinary attempts and pages one. Without back-off, a file spends both attempts
  // on the two 429s and fails, while a page keeps the "busy" body from its single request.
  request.retryCount = file ? 2 : 1;
  request.retryDelaySec = 0;
  const bool fetched = source.Get(request, file ? kPictureRequestFlags : kPageRequestFlags);
  QCOMPARE(server.Requests().size(), requests);
  QCOMPARE(fetched, got);
  if (fetched && !file) QCOMPARE(source.body, QByteArray(polite ? "the page" : "busy"));
  if (!got) {
    QCOMPARE(source.failure, TransferFailure::HttpStatus);
    QCOMPARE(source.httpStatus, 429);
  }
  QCOMPARE(notices.size(), polite ? requests - 1 : 0);
  // Every ticket taken during the retries has been returned to the gate.
  QCOMPARE(gate.InFlight(), 0);
}

void TestSlowDown::stopEndsTheWaitAtOnce() {
  FixtureServer server;
  // A 503 with a Retry-After of 100 would pause for 100 seconds. The notice sets the stop flag, so
  // the wait ends at once, Get fails with NotStarted, and far less than 50 seconds pass.
  server.Serve("/p", Answer(503, "100"));
  std::atomic<bool> stop{false};
  RequestGate gate(1, true, [&] { return stop.load(); });
  gate.SetSlowDownNotice([&](int seconds) {
    QCOMPARE(seconds, 100);
    stop = true;
  });
  UrlSource source(session_);
  source.SetGate(&gate);
  QElapsedTimer clock;
  clock.start();
  QVERIFY(!source.Get(tests::LenientRequest(server.Url("/p")), kPageRequestFlags));
  QCOMPARE(source.failure, TransferFailure::NotStarted);
  QVERIFY(clock.elapsed() < 50000);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSlowDown)
#include "TestSlowDown.moc"
