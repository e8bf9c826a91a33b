#pragma once
// The sign-in window: the menu's sign-in entries and a reader's
// WM_OPEN_LOGIN open it at an address and return when the user closed it.

class QString;
class QWidget;

namespace lumvane {

void OpenSignInWindow(QWidget* owner, const QString& address);

}  // namespace lumvane
