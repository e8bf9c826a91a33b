// The start address of every sign-in entry of the main menu, and the QQ
// number rule.

#include <QTest>

#include "app/SignInAddresses.h"

namespace lumvane {

// Each `_data` slot builds a table of rows, and the test slot with the same stem runs once per
// row, fetching that row's columns.
class TestSignInAddresses : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyEntryOpensItsSite_data();
  void everyEntryOpensItsSite();
  void qqNumberOpensThatUsersZone_data();
  void qqNumberOpensThatUsersZone();
  void renrenFollowsTheConfiguredMainHost();
};

// Each row pairs a menu command id with the exact text `SignInAddress` must return. Trailing
// slashes differ from row to row, so each expected string must match character for character.
void TestSignInAddresses::everyEntryOpensItsSite_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("address");
  QTest::newRow("QQ Zone") << int(ID_LOGIN_QQ) << "http://user.qzone.qq.com/";
  QTest::newRow("Tencent Weibo") << int(ID_LOGIN_TENCENT_WEIBO) << "http://t.qq.com/";
  QTest::newRow("Baidu") << int(ID_LOGIN_BAIDU) << "http://hi.baidu.com";
  QTest::newRow("NetEase") << int(ID_LOGIN_NETEASE) << "http://reg.163.com/";
  QTest::newRow("Renren") << int(ID_LOGIN_RENREN) << "http://www.renren.com";
  QTest::newRow("Yupoo") << int(ID_LOGIN_YUPOO) << "http://www.yupoo.com/account/login/";
  QTest::newRow("Moko") << int(ID_LOGIN_MOKO) << "http://www.moko.cc/jsps/common/login.jsp?tourl=http%3A//www.moko.cc/";
  QTest::newRow("Sina Weibo") << int(ID_LOGIN_SINA_WEIBO) << "http://weibo.com";
  QTest::newRow("custom") << int(ID_LOGIN_CUSTOM) << "about:blank";
  QTest::newRow("Taobao, over https") << int(ID_LOGIN_TAOBAO) << "https://login.taobao.com/member/login.jhtml";
  QTest::newRow("56") << int(ID_LOGIN_56) << "http://user.56.com/login/";
  QTest::newRow("Hupu") << int(ID_LOGIN_HUPU) << "http://passport.hupu.com/login";
  // No `ID_LOGIN_*` entry uses this command value, so the result must be a null `QString` rather
  // than any address.
  QTest::newRow("not a sign-in command") << 32778 << QString();
}

void TestSignInAddresses::everyEntryOpensItsSite() {
  QFETCH(int, command);
  QFETCH(QString, address);
  // An empty box with sub-kind -1 and a default `SiteConfig` is the plain case. The second call
  // passes a valid number with sub-kind 0, which would change the result of the `ID_LOGIN_QQ`
  // entry, so every other entry must give the same address with or without it.
  QCOMPARE(SignInAddress(command, SiteConfig(), QString(), -1), address);
  // Only the QQ entry looks at the address box.
  if (command != ID_LOGIN_QQ) QCOMPARE(SignInAddress(command, SiteConfig(), QStringLiteral("123456"), 0), address);
}

// The zone address gains the box text only when the trimmed text is all digits and sub-kind 0 is
// selected. Every other combination falls back to the bare zone address.
void TestSignInAddresses::qqNumberOpensThatUsersZone_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("subKind");
  QTest::addColumn<QString>("address");
  const QString zone = QStringLiteral("http://user.qzone.qq.com/");
  QTest::newRow("a QQ number, QQ Zone") << "123456789" << 0 << zone + u"123456789";
  // Leading spaces and the trailing tab are dropped before the digit check, so "  10001\t" gives
  // the zone address followed by 10001.
  QTest::newRow("trimmed") << "  10001\t" << 0 << zone + u"10001";
  QTest::newRow("letters among the digits") << "1234a" << 0 << zone;
  QTest::newRow("a web address") << "http://user.qzone.qq.com/123" << 0 << zone;
  QTest::newRow("QQ groups selected") << "123456789" << 1 << zone;
  QTest::newRow("Tencent Weibo selected") << "123456789" << 2 << zone;
  QTest::newRow("no sub-kind list") << "123456789" << -1 << zone;
  QTest::newRow("empty box") << "" << 0 << zone;
  // Full-width digits count as digits in Unicode, yet the row expects the bare zone address, so
  // only the ASCII digits '0' to '9' qualify.
  QTest::newRow("full-width digits") << QStringLiteral("１２３") << 0 << zone;
}

void TestSignInAddresses::qqNumberOpensThatUsersZone() {
  QFETCH(QString, box);
  QFETCH(int, subKind);
  QFETCH(QString, address);
  QCOMPARE(SignInAddress(ID_LOGIN_QQ, SiteConfig(), box, subKind), address);
}

// The address is built as scheme, then "://", then host, with no trailing slash. A default
// `SiteConfig` must therefore still yield the Renren row of the first table.
void TestSignInAddresses::renrenFollowsTheConfiguredMainHost() {
  SiteConfig sites;
  sites.mainHost = QStringLiteral("www.renren.example");
  sites.mainScheme = QStringLiteral("https");
  QCOMPARE(SignInAddress(ID_LOGIN_RENREN, sites, QString(), -1), QStringLiteral("https://www.renren.example"));
}

}  // namespace lumvane

// No application object is created, so `SignInAddress` must work without one.
QTEST_APPLESS_MAIN(lumvane::TestSignInAddresses)
#include "TestSignInAddresses.moc"
