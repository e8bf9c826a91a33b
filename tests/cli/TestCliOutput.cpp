// What lumvane-cli prints besides the status lines: the album list as JSON
// or as CSV on standard output, only errors and the summary with -q, and on
// a terminal one progress line rewritten in place.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include "CliRun.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {

// Runs the built program against one sample site, started once and shared by every test function,
// so a test that changes the site must put it back.
class TestCliOutput : public QObject {
  Q_OBJECT

 public:
  TestCliOutput() : site_(BuildSampleSiteContent()) {}

 private Q_SLOTS:
  void initTestCase() { QVERIFY(site_.Start()); }
  void jsonHasOneObjectPerAlbum();
  void csvGoesToStandardOutput();
  void quietPrintsOnlyErrorsAndTheSummary_data();
  void quietPrintsOnlyErrorsAndTheSummary();
  void terminalGetsOneLineRewritten();

 private:
  QStringList Site() const { return ConnectToArgs(site_.Port()); }
  SampleSite site_;
};

void TestCliOutput::jsonHasOneObjectPerAlbum() {
  QTemporaryDir folder;
  const CliResult chenmo =
      RunCli(folder.path(), QStringList{"list", "http://www.renren.com/chenmo", "--json"} + Site());
  QCOMPARE(chenmo.exitCode, 0);
  // Standard output holds one JSON line per album and nothing else, so the line count is the album
  // count.
  QCOMPARE(chenmo.outLines.size(), 95);
  const QJsonObject third = QJsonDocument::fromJson(chenmo.outLines[2].toUtf8()).object();
  // QJsonObject keeps its keys sorted, so this checks the exact key set: no extra field and none
  // absent.
  QCOMPARE(third.keys(), (QStringList{"address", "count", "cover", "kind", "name", "number"}));
  QCOMPARE(third.value("number").toInt(), 3);
  QCOMPARE(third.value("name").toString(), QStringLiteral("加密相册"));
  QCOMPARE(third.value("count").toInt(), 3);
  QCOMPARE(third.value("kind").toString(), QStringLiteral("加密相册"));
  QVERIFY(
      third.value("address").toString().startsWith(QStringLiteral("http://photo.renren.com/photo/240000002/album-")));
  QVERIFY(third.value("cover").toString().startsWith(QStringLiteral("http://")));
  // A count the site does not report is null.
  const CliResult zhan =
      RunCli(folder.path(), QStringList{"list", "http://zhan.renren.com/guangying", "--json"} + Site());
  // value(0) yields an empty string when nothing was printed; that parses to an empty object whose
  // count is undefined, not null, so empty output fails here instead of indexing out of range.
  QVERIFY(QJsonDocument::fromJson(zhan.outLines.value(0).toUtf8()).object().value("count").isNull());
}

void TestCliOutput::csvGoesToStandardOutput() {
  QTemporaryDir folder;
  const QStringList list = {"list", "http://www.renren.com/240000003"};
  const CliResult toFile = RunCli(folder.path(), list + QStringList{"--csv", "albums.csv"} + Site());
  QFile file(folder.filePath(QStringLiteral("albums.csv")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  // The CSV is written in GBK, so the expected start is encoded to GBK and compared as raw bytes.
  QStringEncoder gbk("GBK");
  QVERIFY(csv.startsWith(QByteArray(gbk(u"0001,北京,"))));
  const CliResult toOut = RunCli(folder.path(), list + QStringList{"--csv", "-"} + Site());
  QCOMPARE(toOut.exitCode, 0);
  // Equal to the file byte for byte: with "-" nothing but the CSV reaches standard output.
  QCOMPARE(toOut.out, csv);
}

void TestCliOutput::quietPrintsOnlyErrorsAndTheSummary_data() {
  QTest::addColumn<int>("pictureLimit");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<int>("failedLines");
  // A limit of -1 leaves the site unlimited; 0 lets it serve no picture, so all three found
  // pictures fail and the run exits 3.
  QTest::newRow("all saved") << -1 << 0 << 0;
  QTest::newRow("server gone") << 0 << 3 << 3;
}

void TestCliOutput::quietPrintsOnlyErrorsAndTheSummary() {
  QFETCH(int, pictureLimit);
  QFETCH(int, failedLines);
  QTemporaryDir folder;
  // The site is shared, so the limit is put back to -1 right after the run, before any check can
  // end the test early.
  site_.LimitPictures(pictureLimit);
  const CliResult result =
      RunCli(folder.path(),
             QStringList{"-q", "download", "http://www.renren.com/linxiaoxia", "out", "--albums", "2"} + Site());
  site_.LimitPictures(-1);
  QTEST(result.exitCode, "exitCode");
  QCOMPARE(result.errLines.filter(QStringLiteral("failed: http://")).size(), failedLines);
  // With -q nothing else reaches standard error: the failed lines plus one summary line, which
  // comes last.
  QCOMPARE(result.errLines.size(), failedLines + 1);
  QVERIFY(result.errLines.last().startsWith(QStringLiteral("lumvane-cli: 3 pictures found: ")));
}

// Standard error is a pseudo-terminal, as in an interactive shell.
void TestCliOutput::terminalGetsOneLineRewritten() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  QVERIFY(master >= 0);
  QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
  // The program gets the slave side as its standard error, so what it writes there goes to a
  // terminal.
  const QString terminal = QString::fromLocal8Bit(ptsname(master));
  QByteArray screen;
  // The master is drained while the program runs; otherwise the terminal's buffer fills, the
  // program blocks on writing and waitForFinished times out.
  std::thread reader([&] {
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(master, buffer, sizeof buffer);
      if (got <= 0) return;  // EIO once the program closed the terminal
      screen.append(buffer, got);
    }
  });
  QTemporaryDir folder;
  QProcess cli;
  cli.setWorkingDirectory(folder.path());
  cli.setStandardErrorFile(terminal);
  cli.start(CliPath(),
            QStringList{"download", "http://www.renren.com/linxiaoxia", "out", "--albums", "1,2"} + Site());
  QVERIFY(cli.waitForFinished(60000));
  QCOMPARE(cli.exitCode(), 0);
  reader.join();
  close(master);

  const QString text = QString::fromUtf8(screen);
  // \r returns to the line's start and ESC[K erases to its end, so the progress line is redrawn in
  // place.
  QVERIFY2(text.contains(QStringLiteral("\r\033[Kalbum 2/2  pictures ")), qPrintable(text));
  // Lines end only where something is said for good: the list job's and the
  // download's last status, and the summary.
  QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (QString& line : lines) {
    // Only text after a line's last erase stays visible, e.g. "\r\033[Kalbum 2/2 ...\r\033[K下载完毕"
    // reduces to "下载完毕".
    const qsizetype cleared = line.lastIndexOf(QStringLiteral("\033[K"));
    if (cleared >= 0) line = line.mid(cleared + 3);
  }
  QCOMPARE(lines, (QStringList{"获取相册列表完成，共9个", "下载完毕", "lumvane-cli: 48 pictures found: 48 saved"}));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliOutput)
#include "TestCliOutput.moc"
