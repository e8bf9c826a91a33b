// The connect-to mapping as the browser's host resolver rules.

#include <QTest>

#include "login/HostResolverRules.h"

namespace lumvane {

class TestHostResolverRules : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void rulesFollowTheMapping_data();
  void rulesFollowTheMapping();
  void flagsKeepWhatWasThere();
};

void TestHostResolverRules::rulesFollowTheMapping_data() {
  QTest::addColumn<QStringList>("connectTo");
  QTest::addColumn<QString>("rules");
  QTest::newRow("host and port") << QStringList{"www.renren.com:80:127.0.0.1:40123"}
                                 << "MAP www.renren.com:80 127.0.0.1:40123";
  QTest::newRow("several") << QStringList{"a.com:80:127.0.0.1:1", "b.com:443:127.0.0.1:2"}
                           << "MAP a.com:80 127.0.0.1:1,MAP b.com:443 127.0.0.1:2";
  // With both ports empty, no port is written on either side of the rule.
  QTest::newRow("any port, same port") << QStringList{"a.com::127.0.0.1:"} << "MAP a.com 127.0.0.1";
  // An empty host becomes the * wildcard.
  QTest::newRow("any host") << QStringList{":80:127.0.0.1:8080"} << "MAP *:80 127.0.0.1:8080";
  // A bracketed IPv6 address keeps its inner colons as one field.
  QTest::newRow("IPv6 address") << QStringList{"a.com:80:[::1]:8080"} << "MAP a.com:80 [::1]:8080";
  // An entry with too few fields is left out, while the other entries still produce their rules.
  QTest::newRow("malformed is skipped") << QStringList{"a.com:80", "b.com:80:127.0.0.1:1"}
                                        << "MAP b.com:80 127.0.0.1:1";
  // An entry holding a comma or a quote produces no rule, since either character would break into
  // the flag's own syntax.
  QTest::newRow("a comma cannot add a rule") << QStringList{"a.com,MAP*:80:127.0.0.1:1"} << "";
  QTest::newRow("a quote cannot end the flag") << QStringList{"a.com\":80:127.0.0.1:1"} << "";
  QTest::newRow("none") << QStringList{} << "";
}

void TestHostResolverRules::rulesFollowTheMapping() {
  QFETCH(QStringList, connectTo);
  QFETCH(QString, rules);
  QCOMPARE(HostResolverRules(connectTo), rules);
}

void TestHostResolverRules::flagsKeepWhatWasThere() {
  // The variable is set first so the test shows the rules are appended after the existing flags,
  // separated by a space and quoted.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  AddHostResolverRulesToBrowserFlags({QStringLiteral("a.com:80:127.0.0.1:1")});
  QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
           QByteArray("--disable-gpu --host-resolver-rules=\"MAP a.com:80 127.0.0.1:1\""));
  // Chromium has read its rules by now: later ones would only mislead.
  AddHostResolverRulesToBrowserFlags({QStringLiteral("b.com:80:127.0.0.1:2")});
  // The second call must leave the variable exactly as the first call left it.
  QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
           QByteArray("--disable-gpu --host-resolver-rules=\"MAP a.com:80 127.0.0.1:1\""));
}

}  // namespace lumvane

QTEST_APPLESS_MAIN(lumvane::TestHostResolverRules)
#include "TestHostResolverRules.moc"
