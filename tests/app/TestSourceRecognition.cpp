// Source recognition: the address box's text selects the source list's
// entry and the QQ sub-kind, through the window's port only.

#include <QTest>

#include "app/ControlIds.h"
#include "app/SourceRecognition.h"
#include "settings/SiteKind.h"
#include "support/TestSession.h"

namespace lumvane {

// Every check reads the `RecordingPort` the dialog talks to, never real widgets, so the results
// hold without a window.
class TestSourceRecognition : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void recognisesTheSite_data();
  void recognisesTheSite();
  void subKindListFollowsTheSelection();
};

namespace {

// The window after start-up: the source list filled, `selected` chosen.
void FillSourceList(RecordingPort& port, int selected) {
  // The list is filled before the selection is set. `selected` is the index that rows expecting no
  // recognition check is left as it was.
  port.SetListItems(IDC_SOURCE, BuiltInSourceNames());
  port.SetCurrentIndex(IDC_SOURCE, selected);
}

}  // namespace

// Each row gives the address text, the source index selected beforehand, the expected source index
// afterwards and the expected sub-kind index.
void TestSourceRecognition::recognisesTheSite_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<int>("selectedBefore");
  QTest::addColumn<int>("source");
  QTest::addColumn<int>("subKind");  // -1: the sub-kind list is hidden

  const int renren = SITE_RENREN;
  QTest::newRow("renren profile") << "http://www.renren.com/240000001" << 7 << renren << -1;
  QTest::newRow("https, any case") << "HTTPS://www.renren.com/240000001" << 7 << renren << -1;
  // Without an http or https scheme nothing is recognised: the index stays at 7 and the sub-kind
  // list stays hidden.
  QTest::newRow("no scheme: unchanged") << "www.renren.com/240000001" << 7 << 7 << -1;
  QTest::newRow("qq zone") << "http://user.qzone.qq.com/12345/4" << renren << 0 << 0;
  QTest::newRow("qq group") << "http://qun.qq.com/air/#12345/" << renren << 0 << 1;
  QTest::newRow("tencent weibo") << "http://t.qq.com/someone/" << renren << 0 << 2;
  // The qq zone host alone, with no path slash after it, matches nothing and leaves index 7.
  QTest::newRow("qq domain without slash") << "http://user.qzone.qq.com" << 7 << 7 << -1;
  // The address names both sites, yet the row expects the qq zone result. The order of the
  // recognition rows decides the outcome, not where a domain appears in the text.
  QTest::newRow("earlier row wins") << "http://www.renren.com/share?u=http://user.qzone.qq.com/1/" << renren << 0 << 0;
  QTest::newRow("weibo needs its slash") << "http://weibo.com" << 9 << 9 << -1;
  QTest::newRow("sina") << "http://photo.weibo.com/1/albums" << renren << int(SITE_SINA_WEIBO) << -1;
  QTest::newRow("tmall") << "https://detail.tmall.com/item.htm?id=1" << renren << int(SITE_TAOBAO) << -1;
  QTest::newRow("1688") << "http://detail.1688.com/offer/1.html" << renren << int(SITE_TAOBAO) << -1;
  QTest::newRow("lofter, last row") << "http://someone.lofter.com/" << renren << int(SITE_LOFTER) << -1;
  // The domain must follow the scheme at the start of the text; a domain that only appears earlier
  // in the text does not count.
  QTest::newRow("domain only at the start") << "renren.com http://example.org/" << 7 << 7 << -1;
  QTest::newRow("case-sensitive domains") << "http://WWW.RENREN.COM/1" << 7 << 7 << -1;
  // An unknown http address re-applies whatever entry is selected; with entry 0 selected, the
  // sub-kind list is shown again at index 0.
  QTest::newRow("unknown site reapplies the qq entry") << "http://example.org/" << 0 << 0 << 0;
}

void TestSourceRecognition::recognisesTheSite() {
  QFETCH(QString, address);
  QFETCH(int, selectedBefore);
  QFETCH(int, source);
  QFETCH(int, subKind);
  TestSession session;
  RecordingPort& port = session.port;
  FillSourceList(port, selectedBefore);
  port.SetControlText(IDC_ADDRESS, address);
  // No row expects this value, so the final check can tell whether any selection was applied.
  session.dlg.CurrentSiteKind = SITE_YUPOO;

  RecogniseSource(session.dlg);

  QCOMPARE(port.CurrentIndex(IDC_SOURCE), source);
  QCOMPARE(port.IsControlVisible(IDC_QQ_KIND), subKind >= 0);
  if (subKind >= 0) {
    QCOMPARE(port.ListItems(IDC_QQ_KIND), QqSubKindNames());
    QCOMPARE(port.CurrentIndex(IDC_QQ_KIND), subKind);
  }
  // Renren is the only site with readers, whatever the address named.
  const bool applied = address.contains(u"http", Qt::CaseInsensitive);
  QCOMPARE(session.dlg.CurrentSiteKind.load(), applied ? int(SITE_RENREN) : int(SITE_YUPOO));
}

// The selection goes from the QQ entry to SITE_56 and back. Sub-kind index 2, set before leaving,
// is not restored: the list is rebuilt and starts at 0.
void TestSourceRecognition::subKindListFollowsTheSelection() {
  TestSession session;
  RecordingPort& port = session.port;
  FillSourceList(port, SITE_QQ);
  ApplySourceSelection(session.dlg);
  QVERIFY(port.IsControlVisible(IDC_QQ_KIND));
  port.SetCurrentIndex(IDC_QQ_KIND, 2);

  port.SetCurrentIndex(IDC_SOURCE, SITE_56);
  ApplySourceSelection(session.dlg);
  QVERIFY(!port.IsControlVisible(IDC_QQ_KIND));

  // Back on the QQ entry the list is rebuilt and starts on its first item.
  port.SetCurrentIndex(IDC_SOURCE, SITE_QQ);
  ApplySourceSelection(session.dlg);
  QVERIFY(port.IsControlVisible(IDC_QQ_KIND));
  QCOMPARE(port.ListItems(IDC_QQ_KIND), QqSubKindNames());
  QCOMPARE(port.CurrentIndex(IDC_QQ_KIND), 0);
}

}  // namespace lumvane

// Only a core application is created, so recognition must not need a GUI.
QTEST_GUILESS_MAIN(lumvane::TestSourceRecognition)
#include "TestSourceRecognition.moc"
