// The start-up thread: the configuration it asks for, the source list it
// fills, the address it recognises and what the update check does with the
// configured version.

#include <QTest>

#include "app/ControlIds.h"
#include "app/SourceRecognition.h"
#include "app/StartupThread.h"
#include "app/UpdateCheck.h"
#include "app/VersionNumber.h"
#include "settings/SiteKind.h"
#include "support/SiteSession.h"

namespace lumvane {

class TestStartupThread : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void comparesVersionsByNumber_data();
  void comparesVersionsByNumber();
  void updateCheckOutcome_data();
  void updateCheckOutcome();
  void shortSourceListIsCompleted();
  void againstTheSampleSite();
};

namespace {

// Every address answers with the same text, or fails when there is none.
class CannedFetcher : public PageFetcher {
 public:
  // With `reply` empty, every `FetchText` fails; otherwise every address answers the same text.
  // Markers are ignored.
  explicit CannedFetcher(std::optional<QString> reply) : reply_(std::move(reply)) {}
  bool FetchText(const QString&, QString& text) override {
    // `value_or` clears `text` on failure, so the caller never sees stale content.
    text = reply_.value_or(QString());
    return reply_.has_value();
  }
  void SetMarkers(const QByteArray&, const QByteArray&) override {}

 private:
  std::optional<QString> reply_;
};

// Builds a configuration reply: a header line, an "entry *" line, and a fields line holding the
// version then the update page, separated by '|'. A sources line is added only when `sources` is
// non-empty. Field 1 is the update page, which the sample-site test reads back with `GetField(1)`.
QString Reply(const QString& version, const QString& sources = {}) {
  return u"LUMVANE-CONFIG 1\nentry *\nfields=" + version + u"|http://soft.lumvane.net/update.html\n" +
         (sources.isEmpty() ? QString() : u"sources=" + sources + u'\n');
}

}  // namespace

// The baseline is the built-in 14.12.29.01. Groups are compared as numbers from left to right:
// "9.0" is older because 9 < 14, and an extra group makes a version newer. Text from '#' on is
// ignored, surrounding spaces are trimmed, and text that is not a number, or is empty, is never
// newer.
void TestStartupThread::comparesVersionsByNumber_data() {
  QTest::addColumn<QString>("configured");
  QTest::addColumn<bool>("newer");
  QTest::newRow("equal") << "14.12.29.01" << false;
  QTest::newRow("equal without the leading zero") << "14.12.29.1" << false;
  QTest::newRow("higher last group") << "14.12.29.02" << true;
  QTest::newRow("higher first group") << "15.01.01.01" << true;
  QTest::newRow("one more group") << "14.12.29.01.1" << true;
  QTest::newRow("equal up to a #") << "14.12.29.01#更新说明" << false;
  QTest::newRow("newer before a #") << "14.12.30#" << true;
  QTest::newRow("9 is older than 14") << "9.0" << false;
  QTest::newRow("older group of more digits") << "14.9.99.99" << false;
  // The last group, 100000000000000000001, is above 2^64 (about 1.8e19), so the comparison must
  // not depend on fixed-width integers.
  QTest::newRow("long groups") << "14.12.29.100000000000000000001" << true;
  QTest::newRow("surrounding spaces") << " 14.12.29.01 " << false;
  QTest::newRow("not a number") << "新版本" << false;
  QTest::newRow("empty") << "" << false;
}

void TestStartupThread::comparesVersionsByNumber() {
  QFETCH(QString, configured);
  QFETCH(bool, newer);
  QCOMPARE(IsNewerVersion(configured), newer);
  // The built-in version string is pinned here so that the rows above stay meaningful.
  QCOMPARE(BuiltInVersion(), QStringLiteral("版本号：14.12.29.01"));
}

// An empty status means the new-version path. In the "Srv Info:a_b" suffix, a follows which
// endpoint slot was set (none gives 0, slot 0 gives 1, slot 2 gives 3 in the test below) and b is
// 1 only when a reply was read.
void TestStartupThread::updateCheckOutcome_data() {
  QTest::addColumn<bool>("endpoint");
  QTest::addColumn<std::optional<QString>>("reply");
  QTest::addColumn<QString>("status");  // empty: the new-version notice instead
  QTest::newRow("up to date") << true << std::optional(Reply("14.12.29.01")) << UpToDateText() + u"\tSrv Info:1_1";
  QTest::newRow("newer") << true << std::optional(Reply("14.12.29.02")) << QString();
  QTest::newRow("no answer") << true << std::optional<QString>() << NoConfigurationText() + u"\tSrv Info:1_0";
  QTest::newRow("no endpoint") << false << std::optional(Reply("99")) << NoEndpointText() + u"\tSrv Info:0_0";
}

void TestStartupThread::updateCheckOutcome() {
  QFETCH(bool, endpoint);
  QFETCH(std::optional<QString>, reply);
  QFETCH(QString, status);
  TestSession session;
  if (endpoint) session.app.sites.configEndpoints[0] = QStringLiteral("http://soft.lumvane.net/config");
  // Every fetch gets a new `CannedFetcher`; the lambda captures the row's reply by value, so each
  // fetcher gives the same answer.
  session.app.fetchers = [reply] { return std::make_unique<CannedFetcher>(reply); };

  // `StartupThread` runs on the test thread, so everything it does has finished before the checks
  // below.
  StartupThread(session.dlg);

  RecordingPort& port = session.port;
  QVERIFY(port.IsStartupDone());
  QCOMPARE(session.dlg.StartupDone.load(), 1);
  QCOMPARE(port.ListItems(IDC_SOURCE), BuiltInSourceNames());
  // Whatever the outcome, the built-in names are listed and SITE_RENREN is selected, because the
  // address box is empty.
  QCOMPARE(port.CurrentIndex(IDC_SOURCE), int(SITE_RENREN));
  // On the newer path a notice is shown, the update page is opened and `EndRequested` reads 0,
  // while the status line stays empty. On every other path `EndRequested` reads -1 and only the
  // status line changes.
  if (status.isEmpty()) {
    QVERIFY(port.IsControlVisible(IDC_UPDATE_LINK));
    QCOMPARE(port.MessageTexts(), QStringList{NewVersionNotice()});
    QCOMPARE(port.Opened(), QStringList{"http://soft.lumvane.net/update.html"});
    QCOMPARE(port.EndRequested(), 0);
    QVERIFY(port.ControlText(IDC_BOTTOM_STATUS).isEmpty());
  } else {
    QCOMPARE(port.ControlText(IDC_BOTTOM_STATUS), status);
    QVERIFY(port.MessageTexts().isEmpty());
    QVERIFY(port.Opened().isEmpty());
    QCOMPARE(port.EndRequested(), -1);
  }
}

// In "QQ||网易" the empty middle field keeps the built-in name at index 1. Since the configured list
// has three names, every name after index 2 also comes from the built-in list.
void TestStartupThread::shortSourceListIsCompleted() {
  TestSession session;
  session.app.sites.configEndpoints[2] = QStringLiteral("http://soft.lumvane.net/config");
  session.app.fetchers = [] { return std::make_unique<CannedFetcher>(Reply("14.12.29.01", "QQ||网易")); };
  StartupThread(session.dlg);
  QStringList expected = BuiltInSourceNames();
  expected[0] = QStringLiteral("QQ");
  expected[2] = QStringLiteral("网易");
  QCOMPARE(session.port.ListItems(IDC_SOURCE), expected);
  QCOMPARE(session.port.ControlText(IDC_BOTTOM_STATUS), UpToDateText() + u"\tSrv Info:3_1");
}

// One fetch goes to the configuration endpoint. The list then comes from the sample site's
// start-up content, and the address box is recognised only after the list is filled, which gives
// SITE_QQ with sub-kind 1.
void TestStartupThread::againstTheSampleSite() {
  SiteSession site;
  TestSession& session = *site.session;
  session.app.sites.configEndpoints[0] = QStringLiteral("http://soft.lumvane.net/config");
  session.port.SetControlText(IDC_ADDRESS, QStringLiteral("http://qun.qq.com/air/#12345/"));
  site.RecordFetches();

  StartupThread(session.dlg);

  const QStringList fetched = site.FetchedUrls();
  QCOMPARE(fetched.size(), 1);
  // Only the prefix up to "t=" is compared, so whatever follows it does not affect the check.
  QVERIFY2(fetched[0].startsWith(u"http://soft.lumvane.net/config?f=T&t="), qPrintable(fetched[0]));
  QCOMPARE(session.port.ListItems(IDC_SOURCE), site.site.Content().startup.sourceNames);
  // The clipboard's QQ group address was recognised once the list was in place.
  QCOMPARE(session.port.CurrentIndex(IDC_SOURCE), int(SITE_QQ));
  QCOMPARE(session.port.CurrentIndex(IDC_QQ_KIND), 1);
  QCOMPARE(session.dlg.Config.GetField(1), site.site.Content().startup.updateUrl);
  QCOMPARE(session.port.ControlText(IDC_BOTTOM_STATUS), UpToDateText() + u"\tSrv Info:1_1");
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestStartupThread)
#include "TestStartupThread.moc"
