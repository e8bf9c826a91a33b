// Why a picture transfer failed, as the client reports it to the download
// engine: the network, the server's answer, or the disk. A failed picture
// never leaves a file under its name.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "WebTestSupport.h"
#include "support/FixtureServer.h"
#include "web/UrlPageFetcher.h"
#include "web/UrlSource.h"

// Checks how UrlSource::Get sorts a failed picture download into a TransferFailure kind, along
// with the HTTP status and detail text it leaves behind. The cases run against FixtureServer
// scripts and against real file-system obstacles. Each test builds a UrlRequest with retryDelaySec
// 0, so failing attempts do not pause, calls Get with kPictureRequestFlags, and then reads
// failure, httpStatus and failureDetail from the source. The target folder is listed after every
// case to show that only a successful transfer leaves a file. The two metatype declarations let
// FixtureScript and TransferFailure serve as QTest data columns.
Q_DECLARE_METATYPE(lumvane::FixtureScript)
Q_DECLARE_METATYPE(lumvane::TransferFailure)

namespace lumvane {
namespace {

// Lists only files, hidden ones included, sorted by name; folders are not listed, so an empty list
// means no file was left behind.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds a script that answers with the given status and Content-Type and the body as is, while
// every other FixtureScript field keeps its default.
FixtureScript Served(const QByteArray& type, const QByteArray& body, int status = 200) {
  FixtureScript script;
  script.status = status;
  script.headers = {{"Content-Type", type}};
  script.body = body;
  return script;
}

// A port on 127.0.0.1 where nothing listens any more.
quint16 DeadPort() {
  // Starting a fixture server and stopping it again gives a port that was free a moment ago, so a
  // connection to it is expected to fail.
  FixtureServer server;
  const quint16 port = server.Port();
  server.Stop();
  return port;
}

}  // namespace

class TestTransferFailures : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { tests::KeepProxiesOut(); }
  void pictureOutcomes_data();
  void pictureOutcomes();
  void refusedConnection();
  void folderNotWritable();
  void fullDisk();
  void pageFetcherNamesOnlyNetworkFailures();

 private:
  HttpSession session_{QString()};
};

void TestTransferFailures::pictureOutcomes_data() {
  QTest::addColumn<FixtureScript>("script");
  QTest::addColumn<quint32>("minKB");
  QTest::addColumn<TransferFailure>("failure");
  QTest::addColumn<int>("status");
  // The body is 3006 bytes: 4 leading bytes, 3000 filler bytes and 2 trailing bytes; the rows
  // below reuse it under several types and statuses.
  const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(3000, 'j') + "\xFF\xD9";
  QTest::newRow("picture") << Served("image/jpeg", jpeg) << 0u << TransferFailure::None << 200;
  QTest::newRow("not found") << Served("text/html", "<h1>404</h1>", 404) << 0u << TransferFailure::HttpStatus << 404;
  QTest::newRow("server error") << Served("image/jpeg", jpeg, 503) << 0u << TransferFailure::HttpStatus << 503;
  QTest::newRow("page served as text/html")
      << Served("text/html; charset=utf-8", "<html>sign in</html>") << 0u << TransferFailure::NotAPicture << 200;
  QTest::newRow("markup under a picture's type")
      << Served("image/jpeg", " \r\n<!DOCTYPE html><html>gone</html>") << 0u << TransferFailure::NotAPicture << 200;
  // An empty body counts as not a picture rather than as a size failure, since no minimum is set
  // here.
  QTest::newRow("empty answer") << Served("image/jpeg", {}) << 0u << TransferFailure::NotAPicture << 200;
  // A minKB of 4 asks for 4096 bytes, and the 3006-byte body falls short, so the size check fails
  // although the server answered 200.
  QTest::newRow("below the minimum size") << Served("image/jpeg", jpeg) << 4u << TransferFailure::SizeLimit << 200;
  FixtureScript cut = Served("image/jpeg", jpeg);
  cut.chunkSize = 1000;
  cut.cutAfter = 1000;
  // The length is announced, but the connection closes after 1000 of the 3006 bytes, and this is
  // reported as a connection failure.
  QTest::newRow("connection cut mid-body") << cut << 0u << TransferFailure::Connection << 200;
  FixtureScript silent = FixtureScript::Silent();
  // The server sends nothing, so the 1500 ms wait runs out and no HTTP status is known, hence 0 in
  // the status column.
  QTest::newRow("no answer") << silent << 0u << TransferFailure::TimedOut << 0;
  // HTTP cannot tell these are cut short; the picture's format can.
  FixtureScript closed = Served("image/jpeg", jpeg);
  closed.announcedLength = FixtureScript::kNoLength;
  closed.cutAfter = 1000;
  QTest::newRow("closed before the end, no length") << closed << 0u << TransferFailure::Truncated << 200;
  FixtureScript shortLength = Served("image/jpeg", jpeg);
  shortLength.announcedLength = 1000;
  // The header promises only 1000 bytes, so HTTP sees a complete answer and only the picture
  // format shows that it ends early.
  QTest::newRow("announced shorter than sent") << shortLength << 0u << TransferFailure::Truncated << 200;
  QTest::newRow("zero bytes after the end")
      << Served("image/jpeg", jpeg + QByteArray(5, '\0')) << 0u << TransferFailure::None << 200;
  const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(2000, 'p');
  QTest::newRow("PNG without its IEND chunk") << Served("image/png", png) << 0u << TransferFailure::Truncated << 200;
  QTest::newRow("PNG whole") << Served("image/png", png + QByteArray("\0\0\0\0IEND\xAE\x42\x60\x82", 12)) << 0u
                             << TransferFailure::None << 200;
  QTest::newRow("GIF without its trailer")
      << Served("image/gif", "GIF89a" + QByteArray(2000, 'g')) << 0u << TransferFailure::Truncated << 200;
  // No end check applies to this type, so the body counts as whole.
  QTest::newRow("a format whose end cannot be told")
      << Served("image/webp", "RIFF" + QByteArray(2000, 'w')) << 0u << TransferFailure::None << 200;
}

void TestTransferFailures::pictureOutcomes() {
  QFETCH(FixtureScript, script);
  QFETCH(quint32, minKB);
  QFETCH(TransferFailure, failure);
  FixtureServer server;
  server.Serve("/p.jpg", script);
  QTemporaryDir folder;
  UrlSource source(session_);
  // The third constructor argument sets both the connect and the read time-out, here 1500 ms each.
  UrlRequest request(server.Url("/p.jpg"), folder.filePath(QStringLiteral("p.jpg")), 1500);
  request.minSizeKB = minKB;
  request.retryDelaySec = 0;
  // Get returns true exactly for the None rows; QTEST reads the expected status straight from the
  // data row.
  QCOMPARE(source.Get(request, kPictureRequestFlags), failure == TransferFailure::None);
  QCOMPARE(source.failure, failure);
  QTEST(source.httpStatus, "status");
  // On any failure the folder must stay empty, with neither a partial file under the picture's
  // name nor any other file beside it.
  QCOMPARE(FilesIn(folder.path()), failure == TransferFailure::None ? QStringList{"p.jpg"} : QStringList{});
}

void TestTransferFailures::refusedConnection() {
  QTemporaryDir folder;
  UrlSource source(session_);
  UrlRequest request(QStringLiteral("http://127.0.0.1:%1/p.jpg").arg(DeadPort()), folder.filePath("p.jpg"), 5000);
  request.retryDelaySec = 0;
  QVERIFY(!source.Get(request, kPictureRequestFlags));
  QCOMPARE(source.failure, TransferFailure::Connection);
  // A refused connection also leaves a non-empty text that describes it.
  QVERIFY(!source.failureDetail.isEmpty());
  QVERIFY(FilesIn(folder.path()).isEmpty());
}

// A file stands where the album folder should be.
void TestTransferFailures::folderNotWritable() {
  FixtureServer server;
  server.Serve("/p.jpg", Served("image/jpeg", QByteArray(2000, 'p')));
  QTemporaryDir folder;
  // A plain file named album makes album/p.jpg impossible to create.
  QFile blocker(folder.filePath(QStringLiteral("album")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  UrlSource source(session_);
  UrlRequest request(server.Url("/p.jpg"), folder.filePath(QStringLiteral("album/p.jpg")), 5000);
  request.retryDelaySec = 0;
  QVERIFY(!source.Get(request, kPictureRequestFlags));
  QCOMPARE(source.failure, TransferFailure::NotWritable);
  // Only the blocking file remains; nothing was written in its place.
  QCOMPARE(FilesIn(folder.path()), QStringList{"album"});
}

// Needs a small file system of its own, which only root can mount.
void TestTransferFailures::fullDisk() {
  QTemporaryDir folder;
  const QString mount = folder.filePath(QStringLiteral("small"));
  QDir().mkdir(mount);
  if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mount}) != 0)
    QSKIP("a tmpfs cannot be mounted here");
  FixtureServer server;
  // A 512 KiB body against a 64 KiB file system, so the write must fail part way.
  server.Serve("/big.jpg", Served("image/jpeg", QByteArray(512 * 1024, 'b')));
  UrlSource source(session_);
  UrlRequest request(server.Url("/big.jpg"), mount + QStringLiteral("/big.jpg"), 5000);
  request.retryDelaySec = 0;
  // Results are captured and the tmpfs unmounted before any check, because a failing QVERIFY
  // returns at once and would leave the mount in place; FilesIn also has to run while the tmpfs is
  // still mounted, or it would see the folder beneath.
  const bool fetched = source.Get(request, kPictureRequestFlags);
  const TransferFailure failure = source.failure;
  const QStringList left = FilesIn(mount);
  QProcess::execute(QStringLiteral("umount"), {mount});
  QVERIFY(!fetched);
  QCOMPARE(failure, TransferFailure::DiskFull);
  QVERIFY(left.isEmpty());
}

void TestTransferFailures::pageFetcherNamesOnlyNetworkFailures() {
  FixtureServer server;
  server.Serve("/gone", Served("text/html", "<h1>404</h1>", 404));
  UrlPageFetcher fetcher(session_);
  QString text;
  // A 404 page still counts as fetched text, so FetchText succeeds and no network error is named.
  QVERIFY(fetcher.FetchText(server.Url("/gone"), text));
  QCOMPARE(fetcher.NetworkError(), QString());
  QVERIFY(!fetcher.FetchText(QStringLiteral("http://127.0.0.1:%1/").arg(DeadPort()), text));
  QVERIFY2(fetcher.NetworkError().startsWith(QStringLiteral("connection failed")), qPrintable(fetcher.NetworkError()));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestTransferFailures)
#include "TestTransferFailures.moc"
