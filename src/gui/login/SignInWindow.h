#pragma once
// The sign-in window as the main window opens it: from the sign-in entries
// of the menu and for WM_OPEN_LOGIN.

#include <QString>

class QWidget;

namespace lumvane {

class SignInContext;

// Opens the sign-in window over `owner` at `startAddress` (empty: the
// clipboard's text in the address field, no page) with the jar's cookies in
// its browser, and returns when it is closed: by the user, or by
// context.CloseWindow() when the main window closes. Every cookie the site
// sets meanwhile is in the jar (and cookies.txt) by then. Returns the
// dialog's result (QDialog::Rejected when closed). UI thread only; one
// window at a time (a second call while one is open returns Rejected at
// once).
int RunSignInWindow(QWidget* owner, const QString& startAddress, SignInContext& context);

}  // namespace lumvane
