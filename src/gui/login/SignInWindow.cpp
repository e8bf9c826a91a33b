#include "login/SignInWindow.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace lumvane {

// Until the embedded browser exists, the desktop's browser opens the
// address (an empty one opens nothing) and the caller goes on at once.
void OpenSignInWindow(QWidget* /*owner*/, const QString& address) {
  if (!address.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

}  // namespace lumvane
