// Renders the sign-in window on the sample site's sign-in page to PNG
// files, as a user sees it: the form as it opens, and the page after the
// demo account signed in (scripts/render-sign-in.sh).

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "SignInDriver.h"
#include "app/SignInAddresses.h"
#include "login/CDlgWebOpen.h"
#include "login/SignInContext.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"
#include "web/HttpSession.h"

using namespace lumvane;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
  QDir().mkpath(out);
  SampleSite site(BuildSampleSiteContent());
  if (!site.Start()) return 1;
  QTemporaryDir folder;
  HttpSession http(QString{});
  http.SetConnectTo(site.ConnectToMappings());
  SignInContext context(http, folder.path() + u'/');
  QStringList written;
  // Where the menu's Renren entry opens it.
  const QString start = SignInAddress(ID_LOGIN_RENREN, SiteConfig(), QString(), -1);
  DriveSignInWindow(nullptr, start, context, [&](CDlgWebOpen& window) {
    if (!WaitForLoads(window, 1)) return false;
    QTest::qWait(500);  // the first paint after the load
    const QString form = out + u"/sign-in-form.png";
    if (window.grab().save(form)) written.append(form);
    RunScript(window, QStringLiteral("document.getElementById('email').value = 'linxiaoxia';"
                                     "document.getElementById('password').value = 'wrong';"
                                     "document.getElementById('loginForm').submit();"));
    if (!WaitForLoads(window, 2)) return false;
    QTest::qWait(500);
    const QString refused = out + u"/sign-in-refused.png";
    if (window.grab().save(refused)) written.append(refused);
    window.resize(1000, 720);
    RunScript(window, QStringLiteral("document.getElementById('email').value = 'linxiaoxia';"
                                     "document.getElementById('password').value = 'lumvane';"
                                     "document.getElementById('autoLogin').checked = true;"
                                     "document.getElementById('loginForm').submit();"));
    if (!WaitForLoads(window, 3)) return false;
    QTest::qWait(500);
    const QString signedIn = out + u"/sign-in-done.png";
    if (window.grab().save(signedIn)) written.append(signedIn);
    return true;
  });
  QTextStream(stdout) << written.join(u'\n') << Qt::endl;
  return written.size() == 3 ? 0 : 1;
}
