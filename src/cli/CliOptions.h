#pragma once
// The command line of lumvane-cli: its commands, options and help texts.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumvane {

struct CliOptions {
  enum class Command { List, Download, Demo };
  Command command = Command::List;
  QString address;
  QString folder;
  QString csvFile;  // "-": standard output
  bool json = false;
  QString albums;  // "1,3-5"; empty: all
  std::optional<int> threads;
  std::optional<int> timeoutSec;
  std::optional<int> minKb;
  std::optional<int> maxKb;
  bool listOnly = false;
  bool nameList = false;
  bool fixFormat = false;
  bool fixOrder = false;
  bool skipOld = false;
  // Common to all commands.
  QString sitesFile;
  QStringList connectTo;
  QString cookieFile;
  QString cookiesFromBrowser;  // "firefox" or "firefox:PROFILE"; empty: none
  bool yes = false;
  bool quiet = false;
};

// What the arguments ask for.
struct CliParse {
  enum class Outcome { Run, Help, Version, UsageError };
  Outcome outcome = Outcome::UsageError;
  CliOptions options;  // for Run
  QString text;        // the help text for Help; the two lines of a usage error
};

// Parses the arguments (without the program name).
CliParse ParseCliArguments(const QStringList& args);

// Row numbers (1-based) of an "--albums" list such as "1,3-5"; nothing when
// it is malformed or names no row.
std::optional<std::vector<int>> ParseAlbumRows(const QString& list);

// "lumvane-cli: <error>" and a hint at the help of `command` (empty: the
// general help), each on its own line.
QString UsageError(const QString& error, const QString& command = {});

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitNothing = 2;
inline constexpr int kExitSomeFailed = 3;
inline constexpr int kExitInterrupted = 130;
inline constexpr int kExitTerminated = 143;

}  // namespace lumvane
