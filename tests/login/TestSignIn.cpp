// Signing in through the window reaches the HTTP client: the sample site's
// form submitted in the browser, then the album-list job and a second
// process (lumvane-cli) sending the session cookie; the jar's cookies in a
// fresh browser; a sign-out in the browser taking the cookie out of the jar.

#include <QFile>
#include <QTest>
#include <mutex>

#include "CliRun.h"
#include "SignInDriver.h"
#include "login/CDlgWebOpen.h"
#include "login/CExplorer1.h"
#include "login/SignInContext.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"
#include "samplesite/SignInDesk.h"
#include "support/TestSession.h"
#include "web/HttpSession.h"

namespace lumvane {
namespace {

const QString kSignInPage = QStringLiteral("http://www.renren.com/login");
const QString kPrivateProfile = QStringLiteral("http://www.renren.com/suwan");
const QByteArray kPrivateList = "/photo/240000005/albumlist/v7";

QString SubmitScript(bool remember) {
  return QStringLiteral(
             "document.getElementById('email').value = 'linxiaoxia';"
             "document.getElementById('password').value = 'lumvane';"
             "document.getElementById('autoLogin').checked = %1;"
             "document.getElementById('loginForm').submit();")
      .arg(remember ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSignIn : public QObject {
  Q_OBJECT

 public:
  TestSignIn() : site_(BuildSampleSiteContent()) {}

 private:
  // The Cookie headers of the requests for `target` so far.
  QList<QByteArray> CookiesSentFor(const QByteArray& target);
  // Signs in through the window on the sign-in page; true when the
  // signed-in page showed before the window was closed.
  bool SignInThroughTheWindow(SignInContext& context, bool remember);

  SampleSite site_;
  std::mutex logMutex_;
  QList<QPair<QByteArray, QByteArray>> log_;  // target, Cookie header

 private Q_SLOTS:
  void initTestCase();
  void rememberedSignInReachesTheJobsAndSurvivesARestart();
  void sessionCookieLastsForTheRunOnly();
  void signingOutInTheBrowserEmptiesTheJar();
};

void TestSignIn::initTestCase() {
  site_.ObserveRequests([this](const HttpRequest& request) {
    std::lock_guard lock(logMutex_);
    log_.append({request.Path(), request.Header("Cookie")});
  });
  QVERIFY(site_.Start());
}

QList<QByteArray> TestSignIn::CookiesSentFor(const QByteArray& target) {
  std::lock_guard lock(logMutex_);
  QList<QByteArray> cookies;
  for (const auto& [path, cookie] : log_) {
    if (path == target) cookies.append(cookie);
  }
  return cookies;
}

bool TestSignIn::SignInThroughTheWindow(SignInContext& context, bool remember) {
  bool greeted = false;
  const int result = DriveSignInWindow(nullptr, kSignInPage, context, [&](CDlgWebOpen& window) {
    if (!WaitForLoads(window, 1) || !RunScript(window, SubmitScript(remember)) || !WaitForLoads(window, 2))
      return false;
    greeted = PageText(window).contains(u"欢迎，林小夏");
    return true;
  });
  return result == QDialog::Rejected && greeted;
}

void TestSignIn::rememberedSignInReachesTheJobsAndSurvivesARestart() {
  TestSession session(site_.ConnectToMappings());
  {
    SignInContext context(session.app.Http(), session.ProgramFolder());
    QVERIFY(SignInThroughTheWindow(context, true));
  }
  // Before signing in the list sends the job to the sign-in page.
  session.ListAlbums(kPrivateProfile);
  const QList<QStringList> rows = session.Rows();
  QCOMPARE(rows.size(), 2);
  QCOMPARE(rows[0][1], QStringLiteral("仅好友可见"));
  QCOMPARE(rows[1][1], QStringLiteral("私人收藏"));
  const QList<QByteArray> sent = CookiesSentFor(kPrivateList);
  QVERIFY(!sent.isEmpty());
  QVERIFY2(sent.last().contains("sid="), sent.last());

  // The cookie is in cookies.txt at once; another process finds it there.
  const QByteArray jarFile = ReadAll(session.ProgramFolder() + u"cookies.txt");
  QVERIFY2(jarFile.contains("\tsid\t"), jarFile);
  const CliResult cli =
      RunCli(session.ProgramFolder(), QStringList{"list", kPrivateProfile} + ConnectToArgs(site_.Port()));
  QCOMPARE(cli.exitCode, 0);
  QCOMPARE(cli.outLines.size(), 2);
  QVERIFY(cli.outLines[0].contains(u"仅好友可见"));
}

void TestSignIn::sessionCookieLastsForTheRunOnly() {
  TestSession session(site_.ConnectToMappings());
  {
    SignInContext context(session.app.Http(), session.ProgramFolder());
    QVERIFY(SignInThroughTheWindow(context, false));
  }
  session.ListAlbums(kPrivateProfile);
  QCOMPARE(session.Rows().size(), 2);
  // Not written for a later run: the next process is signed out.
  QVERIFY(session.app.Http().SaveCookies());
  QVERIFY(!ReadAll(session.ProgramFolder() + u"cookies.txt").contains("\tsid\t"));
  const CliResult cli =
      RunCli(session.ProgramFolder(), QStringList{"list", kPrivateProfile} + ConnectToArgs(site_.Port()));
  QCOMPARE(cli.exitCode, 2);
  QVERIFY(cli.outLines.isEmpty());
}

void TestSignIn::signingOutInTheBrowserEmptiesTheJar() {
  TestSession session(site_.ConnectToMappings());
  {
    SignInContext context(session.app.Http(), session.ProgramFolder());
    QVERIFY(SignInThroughTheWindow(context, true));
  }
  // A new browser (as after a restart) starts with the jar's cookies: it
  // opens signed in; signing out there empties the jar and the file.
  SignInContext context(session.app.Http(), session.ProgramFolder());
  QString home;
  const int result =
      DriveSignInWindow(nullptr, QStringLiteral("http://www.renren.com/"), context, [&](CDlgWebOpen& window) {
        if (!WaitForLoads(window, 1)) return false;
        home = PageText(window);
        window.Browser().load(QUrl(QStringLiteral("http://www.renren.com/logout")));
        return WaitForLoads(window, 2) &&
               QTest::qWaitFor([&] { return !ReadAll(session.ProgramFolder() + u"cookies.txt").contains("\tsid\t"); },
                               kPageWaitMs);
      });
  QCOMPARE(result, int(QDialog::Rejected));
  QVERIFY2(home.contains(u"欢迎，林小夏"), qPrintable(home));
  for (const QByteArray& line : session.app.Http().ExportCookies()) QVERIFY2(!line.contains("\tsid\t"), line);
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestSignIn)
#include "TestSignIn.moc"
