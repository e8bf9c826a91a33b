// Site hosts from sites.ini over the defaults, the connect-to form, and
// host name lookup.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "web/HostAddress.h"
#include "web/SiteConfig.h"

namespace lumvane {

class TestSiteConfig : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void defaultsWithoutAFile();
  void fileOverridesDefaults();
  void connectToForm_data();
  void connectToForm();
  void resolveHostAddress_data();
  void resolveHostAddress();
};

// The fresh temporary folder has no sites.ini, so Load falls back to every default: the host
// names, the fragments, three empty endpoints and no connect-to entries.
void TestSiteConfig::defaultsWithoutAFile() {
  QTemporaryDir folder;
  const SiteConfig config = SiteConfig::Load(SiteConfig::DefaultPath(folder.path() + u'/'));
  QCOMPARE(config.mainHost, QStringLiteral("www.renren.com"));
  QCOMPARE(config.pageHost, QStringLiteral("page.renren.com"));
  QCOMPARE(config.photoHost, QStringLiteral("photo.renren.com"));
  QCOMPARE(config.zhanHost, QStringLiteral("zhan.renren.com"));
  QCOMPARE(config.pageFragment, QStringLiteral("page.renren"));
  QCOMPARE(config.zhanFragment, QStringLiteral("zhan.renren"));
  QCOMPARE(config.configEndpoints, (std::array<QString, 3>{}));
  QVERIFY(config.connectTo.isEmpty());
}

void TestSiteConfig::fileOverridesDefaults() {
  QTemporaryDir folder;
  QFile file(SiteConfig::DefaultPath(folder.path() + u'/'));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // "[Hosts]" is still read despite the capital letter, and the ";" line is skipped. "page =" is
  // empty and keeps its default. endpoint2 fills the second of the three endpoint slots.
  file.write(
      "; demo site\n"
      "[Hosts]\n"
      "main = www.demo.test\n"
      "page =\n"
      "zhan_fragment = zhan.demo\n"
      "[config]\n"
      "endpoint2 = http://config.demo.test/c?x=1\n"
      "[connect-to]\n"
      "www.demo.test:80 = 127.0.0.1:8080\n"
      "broken = entry\n"
      ":443 = [::1]:8443\n");
  file.close();
  const SiteConfig config = SiteConfig::Load(file.fileName());
  QCOMPARE(config.mainHost, QStringLiteral("www.demo.test"));
  QCOMPARE(config.pageHost, QStringLiteral("page.renren.com"));  // empty keeps the default
  QCOMPARE(config.zhanFragment, QStringLiteral("zhan.demo"));
  QCOMPARE(config.pageFragment, QStringLiteral("page.renren"));
  QCOMPARE(config.configEndpoints,
           (std::array<QString, 3>{QString(), QStringLiteral("http://config.demo.test/c?x=1"), QString()}));
  // Each connect-to entry becomes key and value joined by a colon. "broken = entry" is dropped
  // because it does not form four colon-separated parts.
  QCOMPARE(config.connectTo,
           (QStringList{QStringLiteral("www.demo.test:80:127.0.0.1:8080"), QStringLiteral(":443:[::1]:8443")}));
}

// A mapping is host:port:address:port. The first host and port may be empty and the last port may
// be empty, but the address may not. IPv6 addresses go in brackets.
void TestSiteConfig::connectToForm_data() {
  QTest::addColumn<QString>("mapping");
  QTest::addColumn<bool>("valid");
  QTest::newRow("full") << QStringLiteral("www.renren.com:80:127.0.0.1:8080") << true;
  QTest::newRow("any host and port") << QStringLiteral("::127.0.0.1:8080") << true;
  QTest::newRow("keep the port") << QStringLiteral("photo.renren.com:80:127.0.0.1:") << true;
  QTest::newRow("IPv6 address") << QStringLiteral("[::1]:80:[::1]:8080") << true;
  QTest::newRow("three parts") << QStringLiteral("www.renren.com:80:127.0.0.1") << false;
  QTest::newRow("no address") << QStringLiteral("www.renren.com:80::8080") << false;
  // 65536 is one above the largest 16-bit port number.
  QTest::newRow("port out of range") << QStringLiteral("www.renren.com:80:127.0.0.1:65536") << false;
  QTest::newRow("port not a number") << QStringLiteral("www.renren.com:http:127.0.0.1:80") << false;
  QTest::newRow("five parts") << QStringLiteral("a:1:b:2:c") << false;
  // Text containing a line break is refused even when each line would be valid on its own.
  QTest::newRow("line break") << QStringLiteral("a:1:b:2\nc:1:d:2") << false;
  QTest::newRow("empty") << QString() << false;
}

void TestSiteConfig::connectToForm() {
  QFETCH(QString, mapping);
  QFETCH(bool, valid);
  SiteConfig config;
  // AddConnectTo both reports whether the mapping is valid and appends only a valid one.
  QCOMPARE(config.AddConnectTo(mapping), valid);
  QCOMPARE(config.connectTo.size(), valid ? 1 : 0);
}

void TestSiteConfig::resolveHostAddress_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("address");
  // A literal address comes back as it is, and localhost resolves to the loopback address.
  QTest::newRow("dotted address") << QStringLiteral("127.0.0.1") << QStringLiteral("127.0.0.1");
  QTest::newRow("localhost") << QStringLiteral("localhost") << QStringLiteral("127.0.0.1");
  // Names under the reserved .invalid domain, with or without a final dot, and an empty name all
  // give an empty string.
  QTest::newRow("reserved invalid domain") << QStringLiteral("no-such-host.invalid") << QString();
  QTest::newRow("invalid with a final dot") << QStringLiteral("photo.invalid.") << QString();
  QTest::newRow("empty") << QString() << QString();
}

void TestSiteConfig::resolveHostAddress() {
  QFETCH(QString, name);
  QFETCH(QString, address);
  QCOMPARE(ResolveHostAddress(name), address);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSiteConfig)
#include "TestSiteConfig.moc"
