#pragma once
// Drives the sign-in window as a user would, with every wait bounded: opens
// it through RunSignInWindow, lets a script act while it shows, and closes
// it by its title bar's close button (a reject).

#include <QString>
#include <functional>

namespace lumvane {

class CDlgWebOpen;
class SignInContext;

// Generous bound for one page load or one cookie's arrival.
inline constexpr int kPageWaitMs = 30000;

// Runs the window at `startAddress` over `owner`; `whileOpen` runs once it
// shows and closes it itself or leaves it to be closed after. Returns the
// window's result, or -1 when `whileOpen` failed a check.
int DriveSignInWindow(QWidget* owner, const QString& startAddress, SignInContext& context,
                      const std::function<bool(CDlgWebOpen&)>& whileOpen);

// Waits until the browser has finished `count` page loads since the window
// opened; false after kPageWaitMs.
bool WaitForLoads(CDlgWebOpen& window, int count);
// The page's text (document.body.innerText), or a null string after
// kPageWaitMs.
QString PageText(CDlgWebOpen& window);
// Runs `script` in the page and waits for it to finish.
bool RunScript(CDlgWebOpen& window, const QString& script);

}  // namespace lumvane
