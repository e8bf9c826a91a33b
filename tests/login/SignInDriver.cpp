/*
 * Drives a sign-in window from the tests. DriveSignInWindow queues a zero-delay callback and then
 * calls RunSignInWindow. The callback gets the window from the context, counts each finished page
 * load in a dynamic property on its browser, runs the test's script and then rejects the window.
 * WaitForLoads polls that counter, while PageText and RunScript wait for their runJavaScript
 * callbacks; kPageWaitMs bounds every wait.
 */
#include "SignInDriver.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include "login/CDlgWebOpen.h"
#include "login/CExplorer1.h"
#include "login/SignInContext.h"
#include "login/SignInWindow.h"

namespace lumvane {
namespace {

// Dynamic property on the browser that holds its count of finished loads; until it is first set,
// toInt() reads 0.
constexpr char kLoadCount[] = "lumvaneLoads";

}  // namespace

int DriveSignInWindow(QWidget* owner, const QString& startAddress, SignInContext& context,
                      const std::function<bool(CDlgWebOpen&)>& whileOpen) {
  bool ok = true;
  // Runs once the window shows: its first page load has begun but cannot
  // have finished yet.
  QTimer::singleShot(0, [&] {
    QPointer<CDlgWebOpen> window = context.OpenWindow();
    if (!window) {
      ok = false;
      return;
    }
    CExplorer1& browser = window->Browser();
    // Counting starts only once the window exists, so load 1 is the first page after opening. A
    // failed load still counts, since loadFinished fires whatever its ok argument is.
    QObject::connect(&browser, &QWebEngineView::loadFinished, &browser,
                     [&browser] { browser.setProperty(kLoadCount, browser.property(kLoadCount).toInt() + 1); });
    ok = whileOpen(*window);
    // The QPointer becomes null if the script's actions destroyed the window, so only a window
    // that still exists is rejected.
    if (window) window->reject();
  });
  const int result = RunSignInWindow(owner, startAddress, context);
  // -1 replaces the window's own result whenever no window was open or the script returned false.
  return ok ? result : -1;
}

bool WaitForLoads(CDlgWebOpen& window, int count) {
  return QTest::qWaitFor([&] { return window.Browser().property(kLoadCount).toInt() >= count; }, kPageWaitMs);
}

QString PageText(CDlgWebOpen& window) {
  QString text;
  bool done = false;
  window.Browser().page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                         [&](const QVariant& result) {
                                           text = result.toString();
                                           done = true;
                                         });
  return QTest::qWaitFor([&] { return done; }, kPageWaitMs) ? text : QString();
}

bool RunScript(CDlgWebOpen& window, const QString& script) {
  bool done = false;
  window.Browser().page()->runJavaScript(script, [&](const QVariant&) { done = true; });
  return QTest::qWaitFor([&] { return done; }, kPageWaitMs);
}

}  // namespace lumvane
