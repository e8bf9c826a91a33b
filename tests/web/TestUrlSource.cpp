// UrlSource against the fixture server: size limits, marker cuts, what goes
// out with a request, retries, redirects and downloads into files.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "WebTestSupport.h"
#include "samplesite/Gzip.h"
#include "support/FixtureServer.h"
#include "web/UrlSource.h"

// Exercises UrlSource::Get end to end against FixtureServer. Each test writes a FixtureScript,
// serves it under a path and builds a UrlRequest through tests::LenientRequest. It then checks
// what Get returns, what landed in body, receivedLength or the target file, and what the server
// logged through Requests. All tests share the one HttpSession member, while each makes its own
// UrlSource and server. Where an attempt is meant to fail, retryDelaySec 0 keeps retries from
// pausing. The last test checks UrlRequest::Reset on its own, with no server.
Q_DECLARE_METATYPE(lumvane::FixtureScript)

namespace lumvane {
namespace {

// Lists only files, hidden ones included, sorted by name; directories are not listed.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds a body that cycles through a to z, so Filler(28) is the alphabet followed by ab; it holds
// no zero byte and is the same on every call, so tests can compare it byte for byte.
QByteArray Filler(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
  return bytes;
}

}  // namespace

class TestUrlSource : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { tests::KeepProxiesOut(); }
  void sizeLimits_data();
  void sizeLimits();
  void markersCutThePageWhileItStreams_data();
  void markersCutThePageWhileItStreams();
  void gzipBodyIsKeptCompressed();
  void requestCarriesHeadersAndAgent_data();
  void requestCarriesHeadersAndAgent();
  void postDataArrivesIntact();
  void retryCountZeroSendsNothing();
  void laterAttemptCanSucceed();
  void contentChecks_data();
  void contentChecks();
  void redirects_data();
  void redirects();
  void downloadIntoFile_data();
  void downloadIntoFile();
  void unwritableTargetFails();
  void badAddressesFail_data();
  void badAddressesFail();
  void resetKeepsChecksAndRetries();

 private:
  HttpSession session_{QString()};
};

void TestUrlSource::sizeLimits_data() {
  QTest::addColumn<qint64>("bodySize");
  QTest::addColumn<bool>("announced");
  QTest::addColumn<bool>("toFile");
  QTest::addColumn<quint32>("minKB");
  QTest::addColumn<quint32>("maxKB");
  QTest::addColumn<bool>("good");
  // Each of the four pairings of page or file with announced or streamed length gets the same four
  // boundary rows, sixteen rows in all.
  for (const bool toFile : {false, true}) {
    for (const bool announced : {true, false}) {
      const QByteArray kind = QByteArray(toFile ? "file" : "page") + (announced ? ", announced" : ", streamed");
      // Limits count in units of 1024 bytes and are inclusive: 2048 bytes pass a 2 KB maximum and
      // 2049 fail, while 1024 bytes pass a 1 KB minimum and 1023 fail.
      QTest::addRow("%s, exactly max", kind.constData()) << qint64(2048) << announced << toFile << 0u << 2u << true;
      QTest::addRow("%s, one over max", kind.constData()) << qint64(2049) << announced << toFile << 0u << 2u << false;
      QTest::addRow("%s, exactly min", kind.constData()) << qint64(1024) << announced << toFile << 1u << 0u << true;
      QTest::addRow("%s, one under min", kind.constData()) << qint64(1023) << announced << toFile << 1u << 0u << false;
    }
  }
  // 3 << 20 is 3 MiB: with both limits at 0 no size bound applies, and the whole body must come
  // back intact.
  QTest::newRow("page, big body without limits") << qint64(3 << 20) << false << false << 0u << 0u << true;
}

void TestUrlSource::sizeLimits() {
  QFETCH(qint64, bodySize);
  QFETCH(bool, announced);
  QFETCH(bool, toFile);
  QFETCH(quint32, minKB);
  QFETCH(quint32, maxKB);
  QFETCH(bool, good);
  FixtureServer server;
  FixtureScript script;
  script.body = Filler(bodySize);
  // Without an announced length the limits must still hold while the body streams, not only
  // against a header value.
  if (!announced) script.announcedLength = FixtureScript::kNoLength;
  server.Serve("/body", script);
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("picture.jpg"));

  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/body"), toFile ? target : QString());
  request.minSizeKB = minKB;
  request.maxSizeKB = maxKB;
  request.retryDelaySec = 0;
  QCOMPARE(source.Get(request, 0), good);
  // receivedLength counts the bytes in both modes, while body stays empty when the transfer went
  // into a file.
  if (good) QCOMPARE(source.receivedLength, bodySize);
  if (toFile) {
    // A failed file transfer leaves no file at all, not even a truncated one.
    QCOMPARE(FilesIn(folder.path()), good ? QStringList{QStringLiteral("picture.jpg")} : QStringList());
    QVERIFY(source.body.isEmpty());
  } else if (good) {
    QVERIFY(source.body == script.body);
  }
}

void TestUrlSource::markersCutThePageWhileItStreams_data() {
  QTest::addColumn<QByteArray>("page");
  QTest::addColumn<int>("chunkSize");
  QTest::addColumn<QByteArray>("start");
  QTest::addColumn<QByteArray>("end");
  QTest::addColumn<QByteArray>("kept");
  // With the start marker present twice, the kept text follows the later one;
  // head<ul>one<ul>two</ul> keeps two</ul>, since no end marker is set.
  QTest::newRow("start marker twice keeps what follows the second")
      << QByteArray("head<ul>one<ul>two</ul>") << 0 << QByteArray("<ul>") << QByteArray() << QByteArray("two</ul>");
  // The end marker cuts at its first appearance, so <ul>one</ul>tail</ul> keeps <ul>one.
  QTest::newRow("end marker cuts before it")
      << QByteArray("<ul>one</ul>tail</ul>") << 0 << QByteArray() << QByteArray("</ul>") << QByteArray("<ul>one");
  // With both markers, the text after the later [[ is b]]c]], which is then cut at the first ]] to
  // leave b.
  QTest::newRow("both") << QByteArray("x[[a[[b]]c]]") << 0 << QByteArray("[[") << QByteArray("]]") << QByteArray("b");
  // Pieces of 3 bytes split both markers across separate reads, and the result must still be
  // exactly keep this.
  QTest::newRow("markers split across pieces")
      << QByteArray("0123<start>abc<start>keep this<end>more") << 3 << QByteArray("<start>") << QByteArray("<end>")
      << QByteArray("keep this");
  QTest::newRow("missing markers keep everything")
      << QByteArray("plain page") << 4 << QByteArray("<x>") << QByteArray("</x>") << QByteArray("plain page");
}

void TestUrlSource::markersCutThePageWhileItStreams() {
  QFETCH(QByteArray, page);
  QFETCH(int, chunkSize);
  QFETCH(QByteArray, start);
  QFETCH(QByteArray, end);
  QFETCH(QByteArray, kept);
  FixtureServer server;
  FixtureScript script;
  script.body = page;
  script.chunkSize = chunkSize;
  script.chunkPauseMs = chunkSize > 0 ? 10 : 0;  // so that each piece arrives on its own
  server.Serve("/page", script);
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/page"));
  request.startMarker = start;
  request.endMarker = end;
  QVERIFY(source.Get(request, 0));
  QCOMPARE(source.body, kept);
  // The markers used are echoed on the source after the call.
  QCOMPARE(source.startMarker, start);
  QCOMPARE(source.endMarker, end);
}

void TestUrlSource::gzipBodyIsKeptCompressed() {
  FixtureServer server;
  FixtureScript script;
  script.headers = {{"Content-Type", "text/html; charset=utf-8"}, {"Content-Encoding", "gzip"}};
  // The compressed page holds the markers, but they are not applied to compressed bytes, so body
  // comes back identical to what was sent.
  script.body = GzipCompress("junk<ul>old<ul>album list</ul>rest");
  server.Serve("/albums", script);
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/albums"));
  request.startMarker = "<ul>";
  request.endMarker = "</ul>";
  QVERIFY(source.Get(request, 0));
  QVERIFY(source.gzip);
  QCOMPARE(source.body, script.body);
  // responseHeaders holds the raw header block, with the status line first and the blank line that
  // ends the block last.
  QVERIFY(source.responseHeaders.startsWith("HTTP/1.1 200 OK\r\n"));
  QVERIFY(source.responseHeaders.contains("Content-Encoding: gzip\r\n"));
  QVERIFY(source.responseHeaders.endsWith("\r\n\r\n"));
  QString text;
  // GetText in page mode inflates the body and applies the markers, leaving the text between the
  // later <ul> and the first </ul>.
  source.GetText(text, kPageTextMode);
  QCOMPARE(text, QStringLiteral("album list"));
}

void TestUrlSource::requestCarriesHeadersAndAgent_data() {
  QTest::addColumn<unsigned>("flags");
  QTest::addColumn<bool>("noCache");
  // Page flags and the cache-write flag alone both add the two no-cache headers; picture flags add
  // neither.
  QTest::newRow("page flags") << kPageRequestFlags << true;
  QTest::newRow("cache write only") << unsigned(REQ_CACHE_WRITE) << true;
  QTest::newRow("picture flags") << kPictureRequestFlags << false;
}

void TestUrlSource::requestCarriesHeadersAndAgent() {
  QFETCH(unsigned, flags);
  QFETCH(bool, noCache);
  FixtureServer server;
  server.Serve("/p", FixtureScript());
  UrlSource source(session_);
  // The percent-encoding in the query must reach the server unchanged.
  UrlRequest request = tests::LenientRequest(server.Url("/p?a=1&b=%E4%B8%AD"));
  // Extra headers are passed as one CRLF-separated string and must arrive as separate header
  // lines.
  request.headers = QStringLiteral("Accept-Encoding: gzip, deflate\r\nReferer: http://www.renren.com/");
  QVERIFY(source.Get(request, flags));
  const QList<FixtureRequest> log = server.Requests();
  QCOMPARE(log.size(), 1);
  const HttpRequest& sent = log[0].request;
  QCOMPARE(sent.method, QByteArray("GET"));
  QCOMPARE(sent.target, QByteArray("/p?a=1&b=%E4%B8%AD"));
  // The User-Agent is not among this request's headers, so the source supplies this fixed value
  // itself.
  QCOMPARE(sent.Header("User-Agent"), QByteArray("Mozilla/5.0 (Windows NT 5.1) AppleWebKit/537.36 (KHTML, like Gecko) "
                                                 "Chrome/38.0.2125.104 Safari/537.36"));
  QCOMPARE(sent.Header("Accept-Encoding"), QByteArray("gzip, deflate"));
  QCOMPARE(sent.Header("Referer"), QByteArray("http://www.renren.com/"));
  QCOMPARE(sent.Header("Cache-Control"), noCache ? QByteArray("no-cache") : QByteArray());
  QCOMPARE(sent.Header("Pragma"), noCache ? QByteArray("no-cache") : QByteArray());
  // isNull means the header line is absent altogether, not merely empty.
  QVERIFY(sent.Header("Expect").isNull());
}

void TestUrlSource::postDataArrivesIntact() {
  FixtureServer server;
  server.Serve("/form", FixtureScript());
  QByteArray post(2500, Qt::Uninitialized);
  for (int i = 0; i < post.size(); ++i) post[i] = char(1 + i % 250);  // no zero byte inside
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/form"));
  request.verb = QStringLiteral("POST");
  // Post data ends at its first zero byte and what follows is not sent, so Content-Length is 2500
  // rather than 2509.
  request.postData = post + '\0' + "not sent";
  QVERIFY(source.Get(request, 0));
  const QList<FixtureRequest> log = server.Requests();
  QCOMPARE(log.size(), 1);
  QCOMPARE(log[0].request.method, QByteArray("POST"));
  QCOMPARE(log[0].request.Header("Content-Length"), QByteArray("2500"));
  QVERIFY(log[0].request.body == post);
}

void TestUrlSource::retryCountZeroSendsNothing() {
  FixtureServer server;
  server.Serve("/page", FixtureScript());
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/page"));
  request.retryCount = 0;
  // With retryCount 0 no attempt is made at all, and Get fails.
  QVERIFY(!source.Get(request, 0));
  request.retryCount = 1;
  request.url = server.Url("/after");  // whatever came first would be logged before it
  source.Get(request, 0);
  const QList<FixtureRequest> log = server.Requests();
  QCOMPARE(log.size(), 1);
  QCOMPARE(log[0].request.target, QByteArray("/after"));
}

void TestUrlSource::laterAttemptCanSucceed() {
  FixtureServer server;
  FixtureScript good;
  good.body = Filler(5000);
  FixtureScript broken = good;
  broken.cutAfter = 1000;
  // Serving a list hands out the scripts in turn, one per request: two bodies cut after 1000 of
  // 5000 bytes, then a whole one.
  server.Serve("/page", QList{broken, broken, good});
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/page"));
  // retryCount counts attempts, so 3 allows the third attempt, which gets the good answer.
  request.retryCount = 3;
  request.retryDelaySec = 0;
  QVERIFY(source.Get(request, 0));
  QVERIFY(source.body == good.body);
  QCOMPARE(server.Requests().size(), 3);
}

void TestUrlSource::contentChecks_data() {
  QTest::addColumn<bool>("compressed");
  QTest::addColumn<unsigned>("flags");
  QTest::addColumn<QByteArray>("required");
  QTest::addColumn<quint32>("minBodyLength");
  QTest::addColumn<bool>("good");
  QTest::addColumn<int>("attempts");
  // retryCount 2 means two attempts, and a failed content check is retried, so failing rows log 2
  // requests and passing rows 1.
  QTest::newRow("required text present") << false << 0u << QByteArray("photo-list") << 0u << true << 1;
  QTest::newRow("required text missing") << false << 0u << QByteArray("sign in") << 0u << false << 2;
  // The page is 25 bytes and must be longer than minBodyLength, so a minimum of 25 fails and 24
  // passes.
  QTest::newRow("body not longer than the minimum") << false << 0u << QByteArray() << 25u << false << 2;
  QTest::newRow("body longer than the minimum") << false << 0u << QByteArray() << 24u << true << 1;
  // With REQ_CACHE_WRITE the gzip body is inflated before the required text is searched; without
  // it the compressed bytes are searched and the text is not found.
  QTest::newRow("gzip body inflated with flag 1")
      << true << unsigned(REQ_CACHE_WRITE) << QByteArray("photo-list") << 0u << true << 1;
  QTest::newRow("gzip body searched compressed without it")
      << true << 0u << QByteArray("photo-list") << 0u << false << 2;
}

void TestUrlSource::contentChecks() {
  QFETCH(bool, compressed);
  QFETCH(unsigned, flags);
  QFETCH(QByteArray, required);
  QFETCH(quint32, minBodyLength);
  QFETCH(bool, good);
  QFETCH(int, attempts);
  const QByteArray page = "<div id=photo-list></div>";  // 25 bytes
  FixtureServer server;
  FixtureScript script;
  script.body = compressed ? GzipCompress(page.repeated(3)) : page;
  if (compressed) script.headers = {{"Content-Encoding", "gzip"}};
  server.Serve("/page", script);
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/page"));
  request.requiredText = required;
  request.minBodyLength = minBodyLength;
  request.retryCount = 2;
  request.retryDelaySec = 0;
  QCOMPARE(source.Get(request, flags), good);
  QCOMPARE(server.Requests().size(), attempts);
}

void TestUrlSource::redirects_data() {
  QTest::addColumn<QByteArray>("finalLocation");
  QTest::addColumn<bool>("good");
  QTest::newRow("chain of http redirects") << QByteArray("/final") << true;
  QTest::newRow("redirect to a file address") << QByteArray("file:///etc/passwd") << false;
  QTest::newRow("redirect to ftp") << QByteArray("ftp://127.0.0.1/") << false;
}

void TestUrlSource::redirects() {
  QFETCH(QByteArray, finalLocation);
  QFETCH(bool, good);
  FixtureServer server;
  // The chain mixes a relative hop with 301, an absolute one with 302, and a 307 whose target
  // changes from row to row.
  server.Serve("/start", FixtureScript::Redirect("/hop", 301));
  server.Serve("/hop", FixtureScript::Redirect(server.Url("/last").toLatin1(), 302));
  server.Serve("/last", FixtureScript::Redirect(finalLocation, 307));
  FixtureScript final;
  final.headers = {{"X-Final", "yes"}};
  final.body = "arrived";
  server.Serve("/final", final);
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/start"));
  request.retryDelaySec = 0;
  QCOMPARE(source.Get(request, 0), good);
  // The chain makes four requests when it ends at /final, and three when the last hop points to
  // another scheme, which is refused without being fetched.
  QCOMPARE(server.Requests().size(), good ? 4 : 3);
  if (good) {
    QCOMPARE(source.body, QByteArray("arrived"));
    // After redirects, responseHeaders holds only the last answer's block: it has X-Final and none
    // of the hops' Location headers.
    QVERIFY(source.responseHeaders.contains("X-Final: yes"));
    QVERIFY(!source.responseHeaders.contains("Location"));
  } else {
    // A refused file: redirect must not have read the local file into the body.
    QVERIFY(!source.body.contains("root:"));
  }
}

void TestUrlSource::downloadIntoFile_data() {
  QTest::addColumn<FixtureScript>("script");
  QTest::addColumn<quint32>("minKB");
  QTest::addColumn<QByteArray>("required");
  QTest::addColumn<bool>("good");
  // The picture is 300 KiB of filler; pieces of 40 KiB make the trickled version go out in eight
  // pieces, the last one 20 KiB.
  const QByteArray picture = Filler(300 * 1024);
  FixtureScript whole;
  whole.body = picture;
  FixtureScript trickled = whole;
  trickled.chunkSize = 40 * 1024;
  QTest::newRow("complete picture") << whole << 0u << QByteArray() << true;
  QTest::newRow("trickled picture") << trickled << 0u << QByteArray() << true;
  // A 400 KB minimum against a 300 KiB body.
  QTest::newRow("smaller than the minimum") << whole << 400u << QByteArray() << false;
  FixtureScript closed = trickled;
  // The cut comes after 100 KiB, which falls inside the third 40 KiB piece.
  closed.cutAfter = 100 * 1024;
  QTest::newRow("connection closed mid-body") << closed << 0u << QByteArray() << false;
  FixtureScript reset = closed;
  // The same cut, but the connection ends with a reset instead of an orderly close.
  reset.cutWithReset = true;
  QTest::newRow("connection reset mid-body") << reset << 0u << QByteArray() << false;
  FixtureScript longer = whole;
  // The header promises ten bytes more than are sent, so the body falls short of its announced
  // length.
  longer.announcedLength = picture.size() + 10;
  QTest::newRow("announced more than sent") << longer << 0u << QByteArray() << false;
  FixtureScript missing = whole;
  missing.status = 404;
  QTest::newRow("error page") << missing << 0u << QByteArray() << false;
  // The required text straddles the seam between the first two pieces.
  const QByteArray seam = picture.mid(40 * 1024 - 3, 6);
  // The six bytes start at 40957, three before the piece boundary at 40960, and end three after
  // it.
  QTest::newRow("required text across pieces") << trickled << 0u << seam << true;
  QTest::newRow("required text absent") << trickled << 0u << QByteArray("#not there#") << false;
}

void TestUrlSource::downloadIntoFile() {
  QFETCH(FixtureScript, script);
  QFETCH(quint32, minKB);
  QFETCH(QByteArray, required);
  QFETCH(bool, good);
  FixtureServer server;
  server.Serve("/pic.jpg", script);
  QTemporaryDir folder;
  // The name has non-ASCII characters and a space, and the file already holds older content that
  // only a successful transfer may replace.
  const QString target = folder.filePath(QStringLiteral("相册 1.jpg"));
  {
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous picture");
  }
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/pic.jpg"), target);
  request.minSizeKB = minKB;
  request.requiredText = required;
  request.retryDelaySec = 0;
  QCOMPARE(source.Get(request, kPictureRequestFlags), good);
  QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("相册 1.jpg")});  // no temporary file left
  QFile saved(target);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // Success replaces the old content with the whole body; any failure leaves the previous picture
  // untouched.
  QVERIFY(saved.readAll() == (good ? script.body : QByteArray("previous picture")));
  QVERIFY(source.body.isEmpty());
}

void TestUrlSource::unwritableTargetFails() {
  FixtureServer server;
  FixtureScript script;
  script.body = "picture";
  server.Serve("/pic.jpg", script);
  QTemporaryDir folder;
  UrlSource source(session_);
  // The subfolder named missing does not exist, so the transfer fails and no file appears in the
  // temporary folder.
  UrlRequest request = tests::LenientRequest(server.Url("/pic.jpg"), folder.filePath(QStringLiteral("missing/a.jpg")));
  request.retryDelaySec = 0;
  QVERIFY(!source.Get(request, kPictureRequestFlags));
  QVERIFY(FilesIn(folder.path()).isEmpty());
}

void TestUrlSource::badAddressesFail_data() {
  QTest::addColumn<QString>("url");
  // Each address must fail: empty, no scheme, a scheme other than http, no host, and port 1 where
  // nothing listens.
  QTest::newRow("empty") << QString();
  QTest::newRow("no scheme") << QStringLiteral("www.renren.com/profile");
  QTest::newRow("other scheme") << QStringLiteral("file:///etc/passwd");
  QTest::newRow("no host") << QStringLiteral("http:///path");
  QTest::newRow("nobody listening") << QStringLiteral("http://127.0.0.1:1/");
}

void TestUrlSource::badAddressesFail() {
  QFETCH(QString, url);
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(url);
  request.retryDelaySec = 0;
  QVERIFY(!source.Get(request, 0));
  QVERIFY(source.body.isEmpty());
}

void TestUrlSource::resetKeepsChecksAndRetries() {
  // The constructor takes the address, the target file and one time-out, which is used for both
  // connect and read.
  UrlRequest request(QStringLiteral("http://www.renren.com/"), QStringLiteral("/tmp/a.jpg"), 5000);
  QCOMPARE(request.verb, QStringLiteral("GET"));
  QCOMPARE(request.readTimeoutMs, 5000u);
  QCOMPARE(request.connectTimeoutMs, 5000u);
  // Values the constructor does not take default to one attempt and a one-second retry pause.
  QCOMPARE(request.retryCount, quint8(1));
  QCOMPARE(request.retryDelaySec, quint8(1));
  request.verb = QStringLiteral("POST");
  request.headers = QStringLiteral("Referer: x");
  request.startMarker = "<a>";
  request.endMarker = "</a>";
  request.postData = "a=1";
  request.minSizeKB = 4;
  request.maxSizeKB = 9;
  request.requiredText = "album";
  request.minBodyLength = 10;
  request.retryCount = 2;
  request.retryDelaySec = 3;
  // Reset clears the address, target, headers, markers and post data, and puts verb, size limits
  // and both time-outs back to their defaults, 20000 ms for each time-out; the content checks and
  // the retry settings survive it.
  request.Reset();
  QVERIFY(request.url.isEmpty() && request.outFile.isEmpty() && request.headers.isEmpty());
  QVERIFY(request.startMarker.isEmpty() && request.endMarker.isEmpty() && request.postData.isNull());
  QCOMPARE(request.verb, QStringLiteral("GET"));
  QCOMPARE(request.readTimeoutMs, 20000u);
  QCOMPARE(request.connectTimeoutMs, 20000u);
  QCOMPARE(request.minSizeKB, 0u);
  QCOMPARE(request.maxSizeKB, 0u);
  QCOMPARE(request.requiredText, QByteArray("album"));
  QCOMPARE(request.minBodyLength, 10u);
  QCOMPARE(request.retryCount, quint8(2));
  QCOMPARE(request.retryDelaySec, quint8(3));
}

}  // namespace lumvane

// Builds a main that runs every slot of TestUrlSource under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(lumvane::TestUrlSource)
#include "TestUrlSource.moc"
