/*
 * Runs one modal sign-in window at a time and records it in the context while exec() runs, so that
 * CloseWindow can reach it.
 */
#include "login/SignInWindow.h"

#include <QDialog>

#include "login/CDlgWebOpen.h"
#include "login/SignInContext.h"

namespace lumvane {

int RunSignInWindow(QWidget* owner, const QString& startAddress, SignInContext& context) {
  if (context.open_) return QDialog::Rejected;
  context.PushJar();
  CDlgWebOpen window(context.Profile(), owner);
  window.StartAddress = startAddress;
  context.open_ = &window;
  const int result = window.exec();
  context.open_ = nullptr;
  return result;
}

}  // namespace lumvane
