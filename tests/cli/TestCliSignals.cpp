// SIGINT and SIGTERM stop lumvane-cli as the stop button does: the pictures
// in flight finish, no further one starts, and the exit status names the
// signal; a second signal aborts the pictures in flight. No temporary file
// is left either way, and a skip-old rerun fetches only the rest.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <thread>

#include "CliRun.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"
#include "support/FixtureServer.h"

namespace lumvane {
namespace {

QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
  files.sort();
  return files;
}

}  // namespace

class TestCliSignals : public QObject {
  Q_OBJECT

 public:
  TestCliSignals() : site_(Content()) {}

 private Q_SLOTS:
  void initTestCase() { QVERIFY(site_.Start()); }
  void signalStopsTheDownload_data();
  void signalStopsTheDownload();

 private:
  static SampleSiteContent Content() {
    SampleSiteOptions options;
    options.demoContent = false;
    options.syntheticAlbums.push_back({QStringLiteral("慢相册"), 6, 4000});
    return BuildSampleSiteContent(options);
  }

  SampleSite site_;
};

void TestCliSignals::signalStopsTheDownload_data() {
  QTest::addColumn<int>("signal");
  QTest::addColumn<int>("signals");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<int>("pictures");  // saved in the end
  QTest::newRow("SIGINT") << SIGINT << 1 << 130 << 2;
  QTest::newRow("SIGTERM") << SIGTERM << 1 << 143 << 2;
  QTest::newRow("SIGINT twice") << SIGINT << 2 << 130 << 0;
}

void TestCliSignals::signalStopsTheDownload() {
  QFETCH(int, signal);
  QFETCH(int, signals);
  QFETCH(int, pictures);
  // The pictures trickle in: each takes two seconds.
  FixtureServer slow;
  const SampleAlbum& album = site_.Content().FindUser(kSyntheticUserId)->albums.front();
  for (const SamplePicture& picture : album.pictures) {
    FixtureScript script;
    script.headers = {{"Content-Type", "image/jpeg"}};
    script.body = *site_.PictureBody(picture);
    script.chunkSize = 500;
    script.chunkPauseMs = 250;
    slow.Serve(picture.Path(), script);
  }
  QTemporaryDir folder;
  const QStringList download =
      QStringList{"download", "http://www.renren.com/jizhun", "out", "--threads", "2", "--skip-old"} +
      ConnectToArgs(site_.Port(), album.pictures.front().host, slow.Port());
  QProcess cli;
  cli.setWorkingDirectory(folder.path());
  cli.start(CliPath(), download);
  QVERIFY(slow.WaitForRequests(2, 30000));
  for (int i = 0; i < signals; ++i) {
    ::kill(static_cast<pid_t>(cli.processId()), signal);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  QVERIFY(cli.waitForFinished(30000));
  QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
  QTEST(cli.exitCode(), "exitCode");
  QCOMPARE(slow.Requests().size(), 2);
  const QStringList files = FilesBelow(folder.filePath(QStringLiteral("out")));
  QCOMPARE(files.filter(QStringLiteral(".part")), QStringList{});
  QCOMPARE(files.filter(QStringLiteral(".jpg")).size(), pictures);
  const QString err = QString::fromUtf8(cli.readAllStandardError());
  QVERIFY2(err.contains(QStringLiteral("lumvane-cli: stopping")), qPrintable(err));

  // A rerun fetches the rest, and nothing the stopped run saved.
  const CliResult rerun = RunCli(folder.path(), download);
  QCOMPARE(rerun.exitCode, 0);
  QCOMPARE(slow.Requests().size(), 2 + qsizetype(album.pictures.size()) - pictures);
  QCOMPARE(FilesBelow(folder.filePath(QStringLiteral("out"))).filter(QStringLiteral(".jpg")).size(),
           qsizetype(album.pictures.size()));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliSignals)
#include "TestCliSignals.moc"
