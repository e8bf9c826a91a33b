// lumvane-cli against a site that limits it: a session that ends halfway
// through an album ends that album at the gap (no marker, nothing after it
// fetched), says how to pass cookies and exits 3; a site that asks to slow
// down is waited for, unless --no-back-off.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "SiteClient.h"
#include "download/DownloadLists.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

// Signs in with the demo account and writes the session cookie as a
// cookies.txt into `folder`.
bool WriteSignedInCookies(quint16 port, const QString& folder) {
  const FetchResult signedIn =
      SiteClient(port).Post(QStringLiteral("http://www.renren.com/login"), "email=linxiaoxia&password=lumvane");
  static const QRegularExpression sid(QStringLiteral("sid=([0-9a-f]+)"));
  const QRegularExpressionMatch match = sid.match(QString::fromLatin1(signedIn.headers));
  if (!match.hasMatch()) return false;
  QFile file(folder + QStringLiteral("/cookies.txt"));
  return file.open(QIODevice::WriteOnly) &&
         file.write(".renren.com\tTRUE\t/\tFALSE\t0\tsid\t" + match.captured(1).toLatin1() + "\n") > 0;
}

}  // namespace

class TestCliSiteLimits : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void endedSessionEndsTheAlbumAtTheGap();
  void slowDownIsWaitedFor_data();
  void slowDownIsWaitedFor();
};

void TestCliSiteLimits::endedSessionEndsTheAlbumAtTheGap() {
  SampleSite site(BuildSampleSiteContent());
  QVERIFY(site.Start());
  QTemporaryDir folder;
  QVERIFY(WriteSignedInCookies(site.Port(), folder.path()));
  site.SignIn().EndSessionsAfterPictures(2);
  const CliResult result = RunCli(folder.path(), QStringList{"download", "http://www.renren.com/suwan", "out",
                                                             "--albums", "2", "--threads", "3", "--skip-old"} +
                                                     ConnectToArgs(site.Port()));
  QCOMPARE(result.exitCode, 3);
  const QString albumFolder = folder.filePath(QStringLiteral("out/苏晚/私人收藏/"));
  QCOMPARE(site.PicturesServed(), 2);
  // Pictures in hand when the session ended may be any of the first three.
  QCOMPARE(QDir(albumFolder).entryList({"*.jpg"}, QDir::Files).size(), 2);
  QVERIFY(!QFile::exists(albumFolder + u"4.jpg"));
  QCOMPARE(ReadDownloadMarker(albumFolder), QString());
  const QString err = result.errLines.join(u'\n');
  QVERIFY2(err.contains(u"sign-in session ended") && err.contains(u"http://www.renren.com/login?origURL="),
           qPrintable(err));
  QVERIFY2(err.contains(u"--cookies FILE") && err.contains(u"--cookies-from-browser firefox"), qPrintable(err));
  QVERIFY2(err.contains(u"failed: ") && err.contains(u"(the site asked to sign in)"), qPrintable(err));
}

void TestCliSiteLimits::slowDownIsWaitedFor_data() {
  QTest::addColumn<QStringList>("flags");
  QTest::addColumn<QByteArray>("optionsIni");  // the program folder's options.ini; empty: none
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<int>("served");
  QTest::newRow("back-off") << QStringList{} << QByteArray() << 0 << 3;
  QTest::newRow("--no-back-off") << QStringList{"--no-back-off"} << QByteArray() << 3 << 0;
  QTest::newRow("switched off in options.ini")
      << QStringList{} << QByteArray("[options]\npolite_back_off=0\n") << 3 << 0;
}

void TestCliSiteLimits::slowDownIsWaitedFor() {
  QFETCH(QStringList, flags);
  QFETCH(QByteArray, optionsIni);
  QFETCH(int, exitCode);
  QFETCH(int, served);
  SampleSiteOptions options;
  options.demoContent = false;
  options.syntheticAlbums.push_back({QStringLiteral("忙"), 3, 2000});
  SampleSite site(BuildSampleSiteContent(options));
  QVERIFY(site.Start());
  site.SlowDownPictures(2);
  QTemporaryDir folder;
  if (!optionsIni.isEmpty()) {
    QFile ini(folder.filePath(QStringLiteral("options.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write(optionsIni) == optionsIni.size());
  }
  const CliResult result =
      RunCli(folder.path(), QStringList{"download", "http://www.renren.com/jizhun", "out", "--threads", "3"} + flags +
                                ConnectToArgs(site.Port()));
  QCOMPARE(result.exitCode, exitCode);
  QTRY_COMPARE(site.PicturesServed(), served);
  if (exitCode != 0) QVERIFY(result.errLines.join(u'\n').contains(u"(HTTP status 429)"));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliSiteLimits)
#include "TestCliSiteLimits.moc"
