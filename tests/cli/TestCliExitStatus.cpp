// lumvane-cli's exit status after a download: 0 when every listed picture
// was saved or skipped by the rules, 1 for a row the list does not have
// (found before anything is written), 2 when nothing was found or the job
// could not start, 3 when pictures failed (each named on standard error).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {

class TestCliExitStatus : public QObject {
  Q_OBJECT

 public:
  TestCliExitStatus() : site_(BuildSampleSiteContent()) {}

 private Q_SLOTS:
  void initTestCase() { QVERIFY(site_.Start()); }
  void statusTellsTheOutcome_data();
  void statusTellsTheOutcome();

 private:
  SampleSite site_;
};

void TestCliExitStatus::statusTellsTheOutcome_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QStringList>("flags");
  QTest::addColumn<int>("pictureLimit");    // pictures the site still answers; -1: all
  QTest::addColumn<bool>("blockedFolder");  // a file stands where the save folder should be
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QStringList>("errTail");  // the last lines on standard error
  const QString lin = QStringLiteral("http://www.renren.com/linxiaoxia");
  QTest::newRow("every picture saved") << lin << QStringList{"--albums=2"} << -1 << false << 0
                                       << QStringList{"下载完毕", "lumvane-cli: 3 pictures found: 3 saved"};
  QTest::newRow("pictures left out by the size filter")
      << lin << QStringList{"--albums", "2", "--min-kb", "100"} << -1 << false << 0
      << QStringList{"下载完毕", "lumvane-cli: 3 pictures found: 1 saved, 2 outside the size limits"};
  QTest::newRow("album no reader can read") << lin << QStringList{"--albums", "8"} << -1 << false << 2
                                            << QStringList{"下载完毕", "lumvane-cli: 0 pictures found: 0 saved"};
  QTest::newRow("no albums") << QStringLiteral("http://www.renren.com/wuming") << QStringList{} << -1 << false << 2
                             << QStringList{"获取相册列表完成，共0个"};
  QTest::newRow("save folder blocked") << lin << QStringList{"--albums", "2"} << -1 << true << 2
                                       << QStringList{"请检测设置的保存路径是否有误"};
  QTest::newRow("row beyond the list") << lin << QStringList{"--albums", "2,999"} << -1 << false << 1
                                       << QStringList{"lumvane-cli: --albums names album 999, but the list has 9",
                                                      "Try 'lumvane-cli download --help'."};
  QTest::newRow("server gone after one picture")
      << lin << QStringList{"--albums", "2", "--threads", "3"} << 1 << false << 3
      << QStringList{"lumvane-cli: 3 pictures found: 1 saved, 2 failed"};
}

void TestCliExitStatus::statusTellsTheOutcome() {
  QFETCH(QString, address);
  QFETCH(QStringList, flags);
  QFETCH(int, pictureLimit);
  QFETCH(bool, blockedFolder);
  QFETCH(QStringList, errTail);
  QTemporaryDir folder;
  if (blockedFolder) {
    QFile file(folder.filePath(QStringLiteral("out")));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  site_.LimitPictures(pictureLimit);
  const CliResult result =
      RunCli(folder.path(), QStringList{"download", address, "out"} + flags + ConnectToArgs(site_.Port()));
  site_.LimitPictures(-1);
  QTEST(result.exitCode, "exitCode");
  QCOMPARE(result.errLines.mid(result.errLines.size() - errTail.size()), errTail);
  if (result.exitCode == 1) QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("out"))));
  if (result.exitCode != 3) return;
  QVERIFY(result.errLines.contains(QStringLiteral("下载完毕，2张图片下载失败")));
  // Each failed picture is named with its reason.
  const QStringList failed = result.errLines.filter(QStringLiteral("failed: http://"));
  QCOMPARE(failed.size(), 2);
  for (const QString& line : failed) QVERIFY2(line.contains(QStringLiteral("(connection failed")), qPrintable(line));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliExitStatus)
#include "TestCliExitStatus.moc"
