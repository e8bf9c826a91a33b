#pragma once
// The window program's command line: the options it shares with
// lumvane-cli (--sites, --connect-to, --cookies), --demo and
// --from-desktop.

#include <QString>
#include <QStringList>
#include <functional>

namespace lumvane {

class CLumvaneDlg;

struct AppOptions {
  QString sitesFile;
  QStringList connectTo;  // HOST:PORT:ADDR:PORT
  QString cookieFile;
  // Starts the bundled sample site, maps its hosts and puts a demo owner's
  // address into the address box.
  bool demo = false;
  // Started from the desktop menu: the program folder is the program's
  // data folder instead of the current folder.
  bool fromDesktop = false;

  // Set by tests and tools, not by the command line.
  QString programFolder;  // when not empty, used as it is (ending with "/")
  bool splash = true;
  // The start-up thread's body; empty: the program's own.
  std::function<void(CLumvaneDlg&)> startup;
};

struct AppParse {
  enum class Outcome { Run, Help, Version, UsageError };
  Outcome outcome = Outcome::UsageError;
  AppOptions options;
  QString text;  // the help text, the version or the usage error
};

// Parses the arguments (without the program name).
AppParse ParseAppArguments(const QStringList& args);

}  // namespace lumvane
