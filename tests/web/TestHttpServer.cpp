// The loopback server: request parsing, keep-alive, the raw channel calls
// and a prompt Stop().

#include <QElapsedTimer>
#include <QTest>
#include <mutex>

#include "platform/LoopbackSocket.h"
#include "samplesite/HttpServer.h"

namespace lumvane {
namespace {

// Reads from `socket` until `expected` bytes arrived, the peer closed, or
// `timeoutMs` passed.
QByteArray ReadAll(LoopbackSocket& socket, qsizetype expected = -1, int timeoutMs = 5000) {
  QByteArray received;
  QElapsedTimer timer;
  timer.start();
  char buffer[65536];
  // A negative expected size reads until the peer closes or the time runs out. Waiting in 50 ms
  // slices lets the overall timeout be checked between waits.
  while ((expected < 0 || received.size() < expected) && timer.elapsed() < timeoutMs) {
    if (!socket.WaitReadable(50)) continue;
    const qint64 n = socket.Receive(buffer, sizeof buffer);
    // A zero return means an orderly close and a negative one an error; both end the read and keep
    // whatever arrived.
    if (n <= 0) break;
    received.append(buffer, n);
  }
  return received;
}

}  // namespace

class TestHttpServer : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void parsesPipelinedRequestsOnOneConnection();
  void sendsLargeSharedBodies();
  void answersHeadAndExpectContinue();
  void refusesMalformedRequests_data();
  void refusesMalformedRequests();
  void holdReportsTheClientLeaving();
  void resetReachesTheClient();
  void stopEndsHeldSleepingAndIdleConnections();
};

void TestHttpServer::parsesPipelinedRequestsOnOneConnection() {
  std::mutex mutex;
  QList<HttpRequest> seen;
  // The handler may run on another thread, so the mutex guards the list both there and when the
  // test reads it.
  HttpServer server([&](const HttpRequest& request, HttpResponder& responder) {
    {
      std::lock_guard lock(mutex);
      seen.append(request);
    }
    responder.Send(200, {{"X-Echo", request.target}}, request.body);
  });
  QVERIFY(server.Start());
  QVERIFY(server.Port() != 0);

  auto client = LoopbackSocket::Connect(server.Port());
  QVERIFY(client);
  // Both requests go out in one write. The first body must end after exactly its Content-Length of
  // five bytes, so that "GET /b" is parsed from the bytes that follow. Connection: close makes the
  // server close after answering /b.
  QVERIFY(client->SendAll(
      QByteArrayView("POST /a?x=1 HTTP/1.1\r\nHost: www.example.test\r\nZ-First: 1\r\nA-Second:  two \r\n"
                     "Content-Length: 5\r\n\r\nhello"
                     "GET /b HTTP/1.1\r\nHost: other.test\r\nConnection: close\r\n\r\n")));
  const QByteArray answers = ReadAll(*client);  // ends when the server closes after /b
  const qsizetype first = answers.indexOf("X-Echo: /a?x=1");
  const qsizetype second = answers.indexOf("X-Echo: /b");
  QVERIFY2(first >= 0 && second > first, answers.constData());
  QVERIFY(answers.contains("Content-Length: 5\r\n\r\nhello"));

  std::lock_guard lock(mutex);
  QCOMPARE(seen.size(), 2);
  QCOMPARE(seen[0].method, QByteArray("POST"));
  QCOMPARE(seen[0].Path(), QByteArray("/a"));
  QCOMPARE(seen[0].host, QByteArray("www.example.test"));
  // Headers keep their arrival order, with Host at index 0. Header() matches the name in any case
  // and trims spaces around the value, so "  two " becomes "two".
  QCOMPARE(seen[0].headers[1].name, QByteArray("Z-First"));
  QCOMPARE(seen[0].headers[2].name, QByteArray("A-Second"));
  QCOMPARE(seen[0].Header("a-second"), QByteArray("two"));
  QCOMPARE(seen[0].body, QByteArray("hello"));
  QCOMPARE(seen[1].host, QByteArray("other.test"));
  QVERIFY(seen[1].body.isEmpty());
}

void TestHttpServer::sendsLargeSharedBodies() {
  // Five MiB of varied bytes, so a dropped, repeated or reordered chunk changes the content
  // compared at the end.
  QByteArray picture(5 * 1024 * 1024, Qt::Uninitialized);
  for (qsizetype i = 0; i < picture.size(); ++i) picture[i] = char(i * 7 + i / 4096);
  const HttpBody body = std::make_shared<const QByteArray>(picture);
  HttpServer server([&](const HttpRequest&, HttpResponder& responder) { responder.Send(200, {}, body); });
  QVERIFY(server.Start());
  auto client = LoopbackSocket::Connect(server.Port());
  QVERIFY(client->SendAll(QByteArrayView("GET /p HTTP/1.1\r\nHost: x\r\n\r\n")));
  // With no headers given, the server adds only Content-Length; 5242880 is 5 * 1024 * 1024.
  const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 5242880\r\n\r\n";
  // Asking for exactly the head plus the body size lets the read stop once the whole answer has
  // arrived, without waiting for a close.
  const QByteArray answer = ReadAll(*client, head.size() + picture.size());
  QCOMPARE(answer.left(head.size()), head);
  QVERIFY(answer.mid(head.size()) == picture);
}

void TestHttpServer::answersHeadAndExpectContinue() {
  HttpServer server([](const HttpRequest& request, HttpResponder& responder) {
    // For HEAD the handler supplies a ten-byte body, and the server reports its length in the head
    // but sends no bytes.
    responder.Send(200, {}, request.method == "HEAD" ? QByteArray("0123456789") : request.body);
  });
  QVERIFY(server.Start());
  auto client = LoopbackSocket::Connect(server.Port());
  QVERIFY(client->SendAll(QByteArrayView("HEAD / HTTP/1.1\r\nHost: x\r\n\r\n")));
  const QByteArray headAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
  QCOMPARE(ReadAll(*client, headAnswer.size()), headAnswer);

  // With Expect: 100-continue, the server sends the interim 100 reply before the client sends the
  // body, and the handler then echoes the three bytes sent after it.
  QVERIFY(client->SendAll(
      QByteArrayView("PUT / HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n")));
  const QByteArray goOn = "HTTP/1.1 100 Continue\r\n\r\n";
  QCOMPARE(ReadAll(*client, goOn.size()), goOn);
  QVERIFY(client->SendAll(QByteArrayView("abc")));
  const QByteArray echo = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc";
  QCOMPARE(ReadAll(*client, echo.size()), echo);
  QVERIFY(!client->WaitReadable(100));  // nothing after the answer: HEAD sent no body
}

void TestHttpServer::refusesMalformedRequests_data() {
  QTest::addColumn<QByteArray>("request");
  QTest::addColumn<QByteArray>("statusLine");
  QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << QByteArray("HTTP/1.1 400 ");
  QTest::newRow("header without colon") << QByteArray("GET / HTTP/1.1\r\nbroken\r\n\r\n")
                                        << QByteArray("HTTP/1.1 400 ");
  QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n")
                              << QByteArray("HTTP/1.1 400 ");
  QTest::newRow("two lengths") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n")
                               << QByteArray("HTTP/1.1 400 ");
  // A length beyond what the server accepts is refused with 413 rather than 400.
  QTest::newRow("huge body") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n")
                             << QByteArray("HTTP/1.1 413 ");
  QTest::newRow("chunked body") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n")
                                << QByteArray("HTTP/1.1 501 ");
  // One byte past the 64 KiB limit, so the server has read all it was sent
  // when it refuses (unread bytes would make its close a reset).
  QTest::newRow("endless head") << QByteArray("GET / HTTP/1.1\r\n") + QByteArray(65537 - 16, 'a')
                                << QByteArray("HTTP/1.1 413 ");
}

void TestHttpServer::refusesMalformedRequests() {
  QFETCH(QByteArray, request);
  QFETCH(QByteArray, statusLine);
  bool called = false;
  HttpServer server([&](const HttpRequest&, HttpResponder& responder) {
    called = true;
    responder.Send(200, {}, QByteArray());
  });
  QVERIFY(server.Start());
  auto client = LoopbackSocket::Connect(server.Port());
  QVERIFY(client->SendAll(request));
  const QByteArray answer = ReadAll(*client);  // ends because the server closes
  QVERIFY2(answer.startsWith(statusLine), answer.constData());
  // Each refusal in these rows closes the connection without calling the handler.
  QVERIFY(answer.contains("Connection: close\r\n"));
  QVERIFY(!called);
}

void TestHttpServer::holdReportsTheClientLeaving() {
  std::atomic<int> outcome{-1};
  // Hold() blocks the handler, and this test expects it to return true once the client closes its
  // end.
  HttpServer server([&](const HttpRequest&, HttpResponder& responder) { outcome = responder.Hold() ? 1 : 0; });
  QVERIFY(server.Start());
  auto client = LoopbackSocket::Connect(server.Port());
  QVERIFY(client->SendAll(QByteArrayView("GET / HTTP/1.1\r\n\r\n")));
  // The pause gives the server time to call the handler and enter Hold() before the client closes.
  QTest::qWait(50);
  client->Close();
  QTRY_COMPARE_WITH_TIMEOUT(outcome.load(), 1, 5000);
}

void TestHttpServer::resetReachesTheClient() {
  HttpServer server([](const HttpRequest&, HttpResponder& responder) {
    // The head promises 100 bytes but only seven follow, and then Reset() aborts the connection.
    responder.WriteRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial");
    responder.Reset();
  });
  QVERIFY(server.Start());
  auto client = LoopbackSocket::Connect(server.Port());
  QVERIFY(client->SendAll(QByteArrayView("GET / HTTP/1.1\r\n\r\n")));
  char buffer[4096];
  qint64 n = 0;
  // Reads until an error, an orderly end (n == 0) or a read timeout; n keeps the result of the
  // last Receive.
  for (int i = 0; i < 100 && n >= 0; ++i) {
    if (!client->WaitReadable(5000)) break;
    n = client->Receive(buffer, sizeof buffer);
    if (n == 0) break;
  }
  QCOMPARE(n, qint64(-1));  // reset, not an orderly end
}

void TestHttpServer::stopEndsHeldSleepingAndIdleConnections() {
  std::atomic<int> handlersEnded{0};
  HttpServer server([&](const HttpRequest& request, HttpResponder& responder) {
    // Each handler reaches the counter only after its waiting call returns, so the count tracks
    // how many handlers have ended.
    if (request.target == "/hold") responder.Hold();
    if (request.target == "/sleep") responder.Sleep(60000);
    if (request.target == "/fast") responder.Send(200, {}, QByteArray("ok"));
    ++handlersEnded;
  });
  QVERIFY(server.Start());
  auto held = LoopbackSocket::Connect(server.Port());
  auto sleeping = LoopbackSocket::Connect(server.Port());
  auto idle = LoopbackSocket::Connect(server.Port());
  QVERIFY(held->SendAll(QByteArrayView("GET /hold HTTP/1.1\r\n\r\n")));
  QVERIFY(sleeping->SendAll(QByteArrayView("GET /sleep HTTP/1.1\r\n\r\n")));
  QVERIFY(idle->SendAll(QByteArrayView("GET /fast HTTP/1.1\r\n\r\n")));
  // 40 bytes are the 17-byte status line, the 19-byte Content-Length line, the blank line and
  // "ok".
  QVERIFY(ReadAll(*idle, 40).endsWith("ok"));
  QTRY_COMPARE_WITH_TIMEOUT(handlersEnded.load(), 1, 5000);
  QTest::qWait(100);  // let the other two handlers start waiting

  QElapsedTimer timer;
  timer.start();
  server.Stop();
  // Far below the sleeping handler's minute: Stop() woke it.
  QVERIFY2(timer.elapsed() < 20000, QByteArray::number(timer.elapsed()).constData());
  // Stop() returns only after the held and sleeping handlers have ended, and afterwards the held
  // and idle clients receive no more bytes.
  QCOMPARE(handlersEnded.load(), 3);
  QCOMPARE(ReadAll(*held), QByteArray());
  QCOMPARE(ReadAll(*idle), QByteArray());
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestHttpServer)
#include "TestHttpServer.moc"
