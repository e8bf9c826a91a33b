// The process-wide HTTP state: one cookie jar for every transfer on every
// thread, kept in cookies.txt across sessions and processes, bridged as
// Netscape lines; and the connect-to mapping.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "WebTestSupport.h"
#include "support/FixtureServer.h"
#include "web/CookieFile.h"
#include "web/SiteConfig.h"
#include "web/UrlSource.h"

namespace lumvane {
namespace {

// Runs one GET through a UrlSource bound to the given session, so the cookies it sends and stores
// are that session's.
bool Fetch(HttpSession& session, const QString& url) {
  UrlSource source(session);
  return source.Get(tests::LenientRequest(url), 0);
}

// Returns the Cookie header of the last logged request with that target, or an empty value if none
// was logged.
QByteArray CookieSentWith(const FixtureServer& server, const QByteArray& target) {
  QByteArray cookie;
  for (const FixtureRequest& logged : server.Requests()) {
    if (logged.request.target == target) cookie = logged.request.Header("Cookie");
  }
  return cookie;
}

}  // namespace

class TestHttpSession : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { tests::KeepProxiesOut(); }
  void init();
  void cookieReachesOtherThreadsSessionsAndProcesses();
  void cookiesFromRedirectsAreKept();
  void cookieLinesBridgeBothWays();
  void sessionCookiesOfTheFileStayInIt();
  void brokenCookieFileLinesAreSkipped();
  void connectToSendsHostNamesToTheFixture();

 private:
  QTemporaryDir folder_;
  QString cookieFile_;
  std::unique_ptr<FixtureServer> server_;
};

void TestHttpSession::init() {
  // One file per test function keeps each test's cookies apart, while the temporary folder lasts
  // for the whole run.
  cookieFile_ = folder_.filePath(QStringLiteral("cookies-%1.txt").arg(QTest::currentTestFunction()));
  server_ = std::make_unique<FixtureServer>();
  FixtureScript setter;
  // Max-Age makes sid a persistent cookie, which is written to the file. /check sets nothing and
  // only records what it was sent.
  setter.headers = {{"Set-Cookie", "sid=abc123; Max-Age=3600; Path=/"}};
  server_->Serve("/signin", setter);
  server_->Serve("/check", FixtureScript());
}

void TestHttpSession::cookieReachesOtherThreadsSessionsAndProcesses() {
  {
    HttpSession session(cookieFile_);
    bool fetched = false;
    // The cookie is set on one thread and sent from another, both through the same session.
    std::thread first([&] { fetched = Fetch(session, server_->Url("/signin")); });
    first.join();
    QVERIFY(fetched);
    // Saved right after the response that set it.
    QFile file(cookieFile_);
    QVERIFY(file.exists());
    // The saved file must be readable and writable only by its owner, and not executable.
    QCOMPARE(file.permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeOwner),
             QFile::Permissions());
    QVERIFY(file.permissions() & QFile::WriteOwner);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\tsid\tabc123"));

    std::thread second([&] { fetched = Fetch(session, server_->Url("/check")); });
    second.join();
    QVERIFY(fetched);
    QCOMPARE(CookieSentWith(*server_, "/check"), QByteArray("sid=abc123"));
  }
  server_->Serve("/check2", FixtureScript());
  // A new session on the same file loads the cookie that the first session saved.
  HttpSession later(cookieFile_);
  QVERIFY(Fetch(later, server_->Url("/check2")));
  QCOMPARE(CookieSentWith(*server_, "/check2"), QByteArray("sid=abc123"));

  server_->Serve("/check3", FixtureScript());
  QProcess probe;
  // The probe program, given the file and an address, must send the cookie from a separate
  // process.
  probe.start(QStringLiteral(LUMVANE_COOKIE_PROBE), {cookieFile_, server_->Url("/check3")});
  QVERIFY(probe.waitForFinished(30000));
  QCOMPARE(probe.exitCode(), 0);
  QCOMPARE(CookieSentWith(*server_, "/check3"), QByteArray("sid=abc123"));
  // No hidden ".lumvane-*" files may be left beside the cookie file.
  QVERIFY(QFileInfo(cookieFile_).dir().entryList({QStringLiteral(".lumvane-*")}, QDir::Hidden | QDir::Files).isEmpty());
}

void TestHttpSession::cookiesFromRedirectsAreKept() {
  FixtureScript hop = FixtureScript::Redirect("/check");
  // The cookie arrives on the redirect response itself and must be sent on the request that
  // follows it.
  hop.headers.append(HttpHeader{"Set-Cookie", "step=one; Path=/"});
  server_->Serve("/login", hop);
  HttpSession session(cookieFile_);
  QVERIFY(Fetch(session, server_->Url("/login")));
  QCOMPARE(CookieSentWith(*server_, "/check"), QByteArray("step=one"));
}

void TestHttpSession::cookieLinesBridgeBothWays() {
  const QByteArray future = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 86400);
  const QList<QByteArray> lines{
      "127.0.0.1\tFALSE\t/\tFALSE\t" + future + "\tuser\tzhang",
      "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t0\ttoken\tt0k",
      "127.0.0.1\tFALSE\t/\tFALSE\t1000\told\tgone",  // expired long ago
      "ALL",                                          // a jar command, not a cookie
      "127.0.0.1\tFALSE\t/\tFALSE\tsoon\tbad\tvalue",
      "no tabs at all",
  };
  {
    HttpSession session(cookieFile_);
    // Import reports three accepted lines, but export returns only the two live cookies, and the
    // expired one is never sent.
    QCOMPARE(session.ImportCookies(lines), 3);
    const QList<QByteArray> exported = session.ExportCookies();
    QCOMPARE(exported.size(), 2);
    QVERIFY(exported.contains(lines[0]));
    QVERIFY(exported.contains(lines[1]));
    QVERIFY(Fetch(session, server_->Url("/check")));
    const QByteArray sent = CookieSentWith(*server_, "/check");
    QVERIFY2(sent.contains("user=zhang") && sent.contains("token=t0k") && !sent.contains("old"), sent.constData());
  }
  // Imported cookies set no response: the end of the session saved them,
  // but a session cookie only lasts for the run.
  HttpSession later(cookieFile_);
  QCOMPARE(later.ExportCookies(), QList<QByteArray>{lines[0]});
}

void TestHttpSession::sessionCookiesOfTheFileStayInIt() {
  // A session cookie, with expiry 0, written into the file directly.
  const QByteArray given = "127.0.0.1\tFALSE\t/\tFALSE\t0\tgiven\tyes";
  QVERIFY(WriteCookieFile(cookieFile_, {given}));
  {
    HttpSession session(cookieFile_);
    // A persistent cookie arrives, so the file is written again.
    QVERIFY(Fetch(session, server_->Url("/signin")));
    QVERIFY(session.SaveCookies());
  }
  const QList<QByteArray> saved = ReadCookieFile(cookieFile_);
  // Rewriting the file for the new persistent cookie keeps the session cookie that was already
  // there, so it holds two lines.
  QCOMPARE(saved.size(), 2);
  QVERIFY(saved.contains(given));
}

void TestHttpSession::brokenCookieFileLinesAreSkipped() {
  QFile file(cookieFile_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Mixed line endings, a header comment, a blank line, a jar command, an all-empty line, a short
  // line and bytes that are not UTF-8 surround one valid cookie, which must be the only one sent.
  file.write(
      "# Netscape HTTP Cookie File\r\n\r\nRELOAD\r\n127.0.0.1\tFALSE\t/\tFALSE\t0\tgood\tyes\r\n"
      "\t\t\t\t\t\t\n127.0.0.1\tFALSE\n\xff\xfe\x00garbage");
  file.close();
  HttpSession session(cookieFile_);
  QVERIFY(Fetch(session, server_->Url("/check")));
  QCOMPARE(CookieSentWith(*server_, "/check"), QByteArray("good=yes"));
}

void TestHttpSession::connectToSendsHostNamesToTheFixture() {
  QFile ini(folder_.filePath(QStringLiteral("sites.ini")));
  QVERIFY(ini.open(QIODevice::WriteOnly));
  // The ini file maps one host:port to the fixture, and a second mapping is added in code in the
  // host:port:address:port form.
  ini.write("[connect-to]\nwww.renren.com:80 = 127.0.0.1:" + QByteArray::number(server_->Port()) + "\n");
  ini.close();
  SiteConfig config = SiteConfig::Load(ini.fileName());
  QVERIFY(config.AddConnectTo(QStringLiteral("photo.renren.com:80:127.0.0.1:%1").arg(server_->Port())));
  HttpSession session(cookieFile_);
  session.SetConnectTo(config.connectTo);
  // Both requests connect to the fixture but keep their original Host header and target.
  QVERIFY(Fetch(session, QStringLiteral("http://www.renren.com/check")));
  QVERIFY(Fetch(session, QStringLiteral("http://photo.renren.com/check?id=7")));
  const QList<FixtureRequest> log = server_->Requests();
  QCOMPARE(log.size(), 2);
  QCOMPARE(log[0].request.host, QByteArray("www.renren.com"));
  QCOMPARE(log[1].request.host, QByteArray("photo.renren.com"));
  QCOMPARE(log[1].request.target, QByteArray("/check?id=7"));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestHttpSession)
#include "TestHttpSession.moc"
