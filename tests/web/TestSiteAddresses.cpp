// Which typed texts the jobs take for web addresses, and the scheme each
// configured host gives the addresses the program builds.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "web/SiteConfig.h"
#include "web/WebAddress.h"

namespace lumvane {

class TestSiteAddresses : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void webAddressesAreRecognised_data();
  void webAddressesAreRecognised();
  void hostValuesMayCarryTheScheme_data();
  void hostValuesMayCarryTheScheme();
};

// ContainsWebAddress expects http or https in any case, followed by "://", anywhere in the text.
void TestSiteAddresses::webAddressesAreRecognised_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("recognised");
  QTest::newRow("http") << QStringLiteral("http://www.renren.com/240000001") << true;
  QTest::newRow("https") << QStringLiteral("https://www.renren.com/240000001") << true;
  QTest::newRow("scheme in capitals") << QStringLiteral("HTTPS://www.renren.com/240000001") << true;
  QTest::newRow("scheme in mixed case") << QStringLiteral("Http://www.renren.com/240000001") << true;
  QTest::newRow("inside other text") << QStringLiteral("see https://photo.renren.com/x") << true;
  QTest::newRow("no scheme") << QStringLiteral("www.renren.com/240000001") << false;
  QTest::newRow("another scheme") << QStringLiteral("ftp://www.renren.com/240000001") << false;
  // A scheme without the two slashes does not count, and neither do other schemes or a bare host.
  QTest::newRow("scheme without slashes") << QStringLiteral("https:www.renren.com") << false;
  QTest::newRow("empty") << QString() << false;
}

void TestSiteAddresses::webAddressesAreRecognised() {
  QFETCH(QString, text);
  QFETCH(bool, recognised);
  QCOMPARE(ContainsWebAddress(text), recognised);
}

// Each row gives the photo host value written to sites.ini, the host the config keeps, and the
// address built for "/photo/1".
void TestSiteAddresses::hostValuesMayCarryTheScheme_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QString>("host");
  QTest::addColumn<QString>("url");
  // Any rejected value leaves the built-in photo host, which produces this address.
  const QString defaultUrl = QStringLiteral("http://photo.renren.com/photo/1");
  QTest::newRow("name alone: http") << QByteArray("photo.demo.test") << "photo.demo.test"
                                    << "http://photo.demo.test/photo/1";
  QTest::newRow("https") << QByteArray("https://photo.demo.test") << "photo.demo.test"
                         << "https://photo.demo.test/photo/1";
  // The scheme is lower-cased and one trailing slash is dropped.
  QTest::newRow("scheme in capitals, trailing slash") << QByteArray("HTTPS://photo.demo.test/") << "photo.demo.test"
                                                      << "https://photo.demo.test/photo/1";
  // A port stays part of the host, and the explicit http is kept.
  QTest::newRow("explicit http") << QByteArray("http://photo.demo.test:8080") << "photo.demo.test:8080"
                                 << "http://photo.demo.test:8080/photo/1";
  // Rejected values (another scheme, a path, or a scheme with no host) keep the default host, not
  // the one written.
  QTest::newRow("another scheme keeps the default")
      << QByteArray("ftp://photo.demo.test") << "photo.renren.com" << defaultUrl;
  QTest::newRow("a path keeps the default")
      << QByteArray("https://photo.demo.test/x") << "photo.renren.com" << defaultUrl;
  QTest::newRow("scheme alone keeps the default") << QByteArray("https://") << "photo.renren.com" << defaultUrl;
}

void TestSiteAddresses::hostValuesMayCarryTheScheme() {
  QFETCH(QByteArray, value);
  QFETCH(QString, host);
  QFETCH(QString, url);
  QTemporaryDir folder;
  // Writes a one-line sites.ini at the default path inside a fresh temporary folder, then loads
  // it.
  QFile file(SiteConfig::DefaultPath(folder.path() + u'/'));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("[hosts]\nphoto = " + value + "\n");
  file.close();
  const SiteConfig config = SiteConfig::Load(file.fileName());
  QCOMPARE(config.photoHost, host);
  // Url joins the scheme taken from the value with the host and the path.
  QCOMPARE(config.Url(SiteHost::Photo, QStringLiteral("/photo/1")), url);
  // The other hosts keep plain http.
  QCOMPARE(config.Url(SiteHost::Main, QStringLiteral("/1")), QStringLiteral("http://www.renren.com/1"));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSiteAddresses)
#include "TestSiteAddresses.moc"
