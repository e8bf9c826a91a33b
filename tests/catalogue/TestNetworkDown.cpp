// The album-list job when the network fails: besides the advice to sign in,
// the message names what the network said; an answered page, even an error
// page, is no network failure.

#include <QTest>

#include "support/FixtureServer.h"
#include "support/TestSession.h"

namespace lumvane {
namespace {

constexpr char16_t kSignInAdvice[] =
    u"错误原因：\n1.你没有登录你的人人帐号(在登录菜单里登录,登录时需要勾上下次自动登录)\n2.你没有该相册的访问权限.";
constexpr char16_t kNetworkLine[] = u"网络错误，无法访问网站：";

// Every host the list job may reach goes to 127.0.0.1:`port`.
QStringList Mapping(quint16 port) {
  QStringList mappings;
  for (const char* host : {"www.renren.com", "page.renren.com", "photo.renren.com", "zhan.renren.com"})
    mappings.append(QString::fromLatin1(host) + QStringLiteral(":80:127.0.0.1:%1").arg(port));
  return mappings;
}

}  // namespace

class TestNetworkDown : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { qputenv("no_proxy", "*"); }
  void messageNamesTheNetwork_data();
  void messageNamesTheNetwork();
};

void TestNetworkDown::messageNamesTheNetwork_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("serverUp");   // answers every page with 404
  QTest::addColumn<QString>("advice");  // the message's first part
  QTest::addColumn<bool>("networkLine");
  const QString advice = QString::fromUtf16(kSignInAdvice);
  QTest::newRow("user id, network down") << QStringLiteral("http://www.renren.com/240000003") << false << advice
                                         << true;
  QTest::newRow("album, network down") << QStringLiteral("http://photo.renren.com/photo/1/album-2") << false << advice
                                       << true;
  QTest::newRow("vanity name, network down")
      << QStringLiteral("http://www.renren.com/linxiaoxia") << false << QString() << true;
  QTest::newRow("user id, pages answered")
      << QStringLiteral("http://www.renren.com/240000003") << true << advice << false;
}

void TestNetworkDown::messageNamesTheNetwork() {
  QFETCH(QString, address);
  QFETCH(bool, serverUp);
  QFETCH(QString, advice);
  QFETCH(bool, networkLine);
  FixtureServer server;
  const quint16 port = server.Port();
  if (!serverUp) server.Stop();
  TestSession session(Mapping(port));
  session.ListAlbums(address);

  const QStringList messages = session.port.MessageTexts();
  QCOMPARE(messages.size(), 1);
  const QString message = messages.front();
  QVERIFY2(message.startsWith(advice), qPrintable(message));
  const QString rest = message.mid(advice.size());
  if (!networkLine) {
    QCOMPARE(rest, QString());
    return;
  }
  const QString line = QString::fromUtf16(kNetworkLine);
  QVERIFY2(rest.startsWith((advice.isEmpty() ? QString() : QStringLiteral("\n")) + line), qPrintable(message));
  QVERIFY2(rest.contains(QStringLiteral("connection failed")), qPrintable(message));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestNetworkDown)
#include "TestNetworkDown.moc"
