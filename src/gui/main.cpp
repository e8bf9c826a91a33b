#include <QApplication>
#include <cstdio>

#include "window/LumvaneApp.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Names the data folder a desktop start keeps the program's files in.
  QApplication::setApplicationName(QStringLiteral("lumvane"));
  QApplication::setApplicationVersion(QStringLiteral("14.12.29.01"));
  // The window ends the program itself, with its exit code.
  QApplication::setQuitOnLastWindowClosed(false);

  const lumvane::AppParse parse = lumvane::ParseAppArguments(QApplication::arguments().mid(1));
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
  lumvane::CLumvaneApp app(parse.options);
  if (!app.InitInstance()) {
    std::fputs("lumvane: the sample site could not start\n", stderr);
    return 2;
  }
  return app.Run();
}
