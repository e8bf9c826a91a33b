#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "context/AppContext.h"
#include "login/CDlgWebOpen.h"
#include "login/SignInContext.h"
#include "login/SignInWindow.h"
#include "window/LumvaneApp.h"

int main(int argc, char** argv) {
  // Read before the window system is asked for, so that --help and a
  // mistyped option are answered in a terminal without a display.
  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  const lumvane::AppParse parse = lumvane::ParseAppArguments(args);
  switch (parse.outcome) {
    case lumvane::AppParse::Outcome::Help:
    case lumvane::AppParse::Outcome::Version:
      std::fputs(parse.text.toLocal8Bit().constData(), stdout);
      return 0;
    case lumvane::AppParse::Outcome::UsageError:
      std::fputs(parse.text.toLocal8Bit().constData(), stderr);
      return 1;
    case lumvane::AppParse::Outcome::Run:
      break;
  }

  QApplication application(argc, argv);
  // Names the data folder a desktop start keeps the program's files in.
  QApplication::setApplicationName(QStringLiteral("lumvane"));
  QApplication::setApplicationVersion(QStringLiteral("14.12.29.01"));
  // The window ends the program itself, with its exit code.
  QApplication::setQuitOnLastWindowClosed(false);
  lumvane::CLumvaneApp app(parse.options);
  // The sign-in browser, linked into the program beside the window's
  // library. Run returns once the window has closed and every job ended,
  // so nothing asks for the browser after it goes.
  lumvane::SignInContext signIn(app.Context().Http(), app.ProgramFolder());
  app.SetSignInWindow(
      [&signIn](QWidget* owner, const QString& address) { lumvane::RunSignInWindow(owner, address, signIn); },
      [&signIn] { signIn.CloseWindow(); });
  if (!app.InitInstance()) {
    std::fputs("lumvane: the sample site could not start\n", stderr);
    return 2;
  }
  return app.Run();
}
