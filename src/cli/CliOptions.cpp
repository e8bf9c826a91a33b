#include "cli/CliOptions.h"

#include <QCommandLineParser>

#include "cli/FirefoxCookies.h"

namespace lumvane {
namespace {

enum CommandBit : unsigned { kList = 1, kDownload = 2, kDemo = 4, kCommon = kList | kDownload | kDemo };

struct OptionSpec {
  QStringList names;
  QString valueName;  // empty for a flag
  QString description;
  unsigned commands;
};

const std::vector<OptionSpec>& Options() {
  static const std::vector<OptionSpec> options = {
      {{"csv"},
       "FILE",
       "also write the list as CSV (GBK) to FILE; \"-\" writes only the CSV, to standard output",
       kList},
      {{"json"}, {}, "print one JSON object per album instead of the columns", kList},
      {{"new"},
       "FOLDER",
       "add a column: how many pictures are new since the last download into FOLDER (reads each such album's "
       "picture list)",
       kList},
      {{"albums"}, "LIST", "the rows to download, as numbered by list, such as 1,3-5 (default: all)", kDownload},
      {{"threads"}, "N", "pictures fetched at once, 1 to 15 (1 pauses 2 s between pictures)", kDownload},
      {{"timeout"}, "S", "seconds to wait for picture data, 10 to 65535", kDownload},
      {{"min-kb"}, "K", "leave out pictures smaller than K KiB", kDownload},
      {{"max-kb"}, "K", "leave out pictures larger than K KiB (0: no limit)", kDownload},
      {{"list-only"}, {}, "write each album's address list (.lst) instead of downloading", kDownload},
      {{"name-list"}, {}, "also write each album's picture titles (.txt)", kDownload},
      {{"fix-format"}, {}, "rename pictures to the extension their content shows", kDownload},
      {{"fix-order"}, {}, "give the pictures file times in album order", kDownload},
      {{"skip-old"}, {}, "fetch only what the last download into the same folder did not save", kDownload},
      {{"aria2"}, {}, "also write each album's input list for aria2c (.aria2.txt)", kDownload},
      {{"no-back-off"},
       {},
       "do not wait and retry when the site answers 429 or 503 (too busy); such pictures fail at once",
       kDownload},
      {{"sites"}, "FILE", "site host configuration (default: sites.ini here)", kCommon},
      {{"connect-to"}, "HOST:PORT:ADDR:PORT", "connect to ADDR:PORT for HOST:PORT (repeatable)", kCommon},
      {{"cookies"}, "FILE", "cookie file (default: cookies.txt here)", kCommon},
      {{"cookies-from-browser"},
       "BROWSER",
       "also use the site's cookies of your browser for this run, saving no cookie: firefox or firefox:PROFILE",
       kList | kDownload},
      {{"yes"}, {}, "answer Yes to questions (default: No)", kCommon},
      {{"q", "quiet"}, {}, "print only errors and the summary", kCommon},
      {{"h", "help"}, {}, "show this help", kCommon},
      {{"V", "version"}, {}, "show the version", kCommon},
  };
  return options;
}

struct CommandSpec {
  QString name;
  QString arguments;
  QString summary;
  unsigned bit;
};

const std::vector<CommandSpec>& Commands() {
  static const std::vector<CommandSpec> commands = {
      {"list", "ADDRESS", "print the albums at ADDRESS: number, name, picture count, note", kList},
      {"download", "ADDRESS FOLDER", "list the albums at ADDRESS and download them into FOLDER", kDownload},
      {"demo", "[FOLDER]", "serve the bundled sample site and download its albums (default ./lumvane-demo)", kDemo},
  };
  return commands;
}

const CommandSpec* FindCommand(const QString& name) {
  for (const CommandSpec& command : Commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

const char kExitStatus[] =
    "Exit status:\n"
    "  0         done: every listed picture saved, or skipped by the rules\n"
    "  1         usage error\n"
    "  2         nothing found, or the job could not start\n"
    "  3         some pictures failed, or an album's picture list could not be read to its end\n"
    "            (each is named on standard error); for list --new: an album could not be counted\n"
    "  130, 143  stopped by SIGINT or SIGTERM (running pictures finish; a second signal aborts them)\n";

QString OptionLine(const OptionSpec& option) {
  QStringList names;
  for (const QString& name : option.names) names.append((name.size() == 1 ? u"-" : u"--") + name);
  QString left = names.join(QStringLiteral(", "));
  if (!option.valueName.isEmpty()) left += u' ' + option.valueName;
  if (option.names.size() == 1) left.prepend(QStringLiteral("    "));
  return QStringLiteral("  ") + left.leftJustified(24) + u' ' + option.description + u'\n';
}

QString OptionLines(unsigned bit, bool common) {
  QString lines;
  for (const OptionSpec& option : Options()) {
    if ((option.commands == kCommon) == common && (option.commands & bit)) lines += OptionLine(option);
  }
  return lines;
}

QString GeneralHelp() {
  QString text = QStringLiteral(
      "Usage: lumvane-cli COMMAND [OPTIONS]\n"
      "Downloads whole photo albums of Renren-shaped sites.\n\nCommands:\n");
  for (const CommandSpec& command : Commands())
    text += QStringLiteral("  ") + QString(command.name + u' ' + command.arguments).leftJustified(24) + u' ' +
            command.summary + u'\n';
  text += QStringLiteral("  ") + QStringLiteral("help [COMMAND]").leftJustified(24) +
          QStringLiteral(" this help, or the options of one command\n");
  text += QStringLiteral("\nCommon options (before or after the command):\n") + OptionLines(kCommon, true);
  text += QStringLiteral(
      "\nRun 'lumvane-cli help COMMAND' for the options of a command.\n"
      "The current folder is the program folder: soft.dat, sites.ini and cookies.txt live there.\n\n");
  return text + QString::fromLatin1(kExitStatus);
}

QString CommandHelp(const CommandSpec& command) {
  QString text = u"Usage: lumvane-cli " + command.name + u' ' + command.arguments + u" [OPTIONS]\n" +
                 command.summary.left(1).toUpper() + command.summary.mid(1) + u".\n";
  const QString own = OptionLines(command.bit, false);
  if (!own.isEmpty()) text += u"\nOptions:\n" + own;
  text += u"\nCommon options:\n" + OptionLines(command.bit, true);
  return text + u'\n' + QString::fromLatin1(kExitStatus);
}

std::optional<int> ParseNumber(const QString& text, int min, int max) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < min || value > max) return std::nullopt;
  return value;
}

// The command named in the raw arguments, for the hint of a usage error.
QString NamedCommand(const QStringList& args) {
  for (const QString& arg : args) {
    if (FindCommand(arg)) return arg;
  }
  return {};
}

CliParse Error(const QString& error, const QString& command) {
  CliParse parse;
  parse.text = UsageError(error, command);
  return parse;
}

CliParse Help(const QString& text) {
  CliParse parse;
  parse.outcome = CliParse::Outcome::Help;
  parse.text = text;
  return parse;
}

}  // namespace

QString UsageError(const QString& error, const QString& command) {
  const QString help = command.isEmpty() ? QStringLiteral("--help") : command + QStringLiteral(" --help");
  return u"lumvane-cli: " + error + u"\nTry 'lumvane-cli " + help + u"'.\n";
}

std::optional<std::vector<int>> ParseAlbumRows(const QString& list) {
  std::vector<int> rows;
  for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
    const QStringList bounds = part.trimmed().split(u'-');
    if (bounds.size() > 2) return std::nullopt;
    const auto first = ParseNumber(bounds.front(), 1, 1000000);
    const auto last = ParseNumber(bounds.back(), 1, 1000000);
    if (!first || !last || *last < *first) return std::nullopt;
    for (int row = *first; row <= *last; ++row) rows.push_back(row);
  }
  if (rows.empty()) return std::nullopt;
  return rows;
}

CliParse ParseCliArguments(const QStringList& args) {
  QCommandLineParser parser;
  for (const OptionSpec& spec : Options()) {
    QCommandLineOption option(spec.names, spec.description);
    if (!spec.valueName.isEmpty()) option.setValueName(spec.valueName);
    parser.addOption(option);
  }
  const QString named = NamedCommand(args);
  if (!parser.parse(QStringList{QStringLiteral("lumvane-cli")} + args)) return Error(parser.errorText(), named);

  QStringList positional = parser.positionalArguments();
  const QString name = positional.isEmpty() ? QString() : positional.takeFirst();
  const CommandSpec* command = FindCommand(name);
  if (parser.isSet(QStringLiteral("help")) || name == u"help") {
    const QString topic = name == u"help" ? positional.value(0) : name;
    if (topic.isEmpty()) return Help(GeneralHelp());
    const CommandSpec* helped = FindCommand(topic);
    if (!helped) return Error(u"no command '" + topic + u"'", {});
    return Help(CommandHelp(*helped));
  }
  if (parser.isSet(QStringLiteral("version"))) {
    CliParse parse;
    parse.outcome = CliParse::Outcome::Version;
    return parse;
  }
  if (name.isEmpty()) return Error(QStringLiteral("no command given"), {});
  if (!command) return Error(u"no command '" + name + u"'", {});

  const qsizetype wanted = command->bit == kList ? 1 : command->bit == kDownload ? 2 : -1;
  if ((wanted >= 0 && positional.size() != wanted) || (wanted < 0 && positional.size() > 1)) {
    return Error(u"'" + name + u"' takes " + command->arguments + u", not '" + positional.join(u' ') + u"'", name);
  }
  for (const OptionSpec& spec : Options()) {
    if (!(spec.commands & command->bit) && parser.isSet(spec.names.back()))
      return Error(u"--" + spec.names.back() + u" is no option of '" + name + u"'", name);
  }

  CliParse parse;
  parse.outcome = CliParse::Outcome::Run;
  CliOptions& options = parse.options;
  options.command = command->bit == kList       ? CliOptions::Command::List
                    : command->bit == kDownload ? CliOptions::Command::Download
                                                : CliOptions::Command::Demo;
  if (options.command == CliOptions::Command::Demo) {
    options.folder = positional.value(0, QStringLiteral("lumvane-demo"));
  } else {
    options.address = positional.value(0);
    options.folder = positional.value(1);
  }
  options.csvFile = parser.value(QStringLiteral("csv"));
  options.json = parser.isSet(QStringLiteral("json"));
  if (parser.isSet(QStringLiteral("new"))) {
    options.newFolder = parser.value(QStringLiteral("new"));
    if (options.newFolder.trimmed().isEmpty()) return Error(QStringLiteral("--new takes a save folder"), name);
  }
  if (parser.isSet(QStringLiteral("albums"))) {
    options.albums = parser.value(QStringLiteral("albums"));
    if (!ParseAlbumRows(options.albums)) return Error(QStringLiteral("--albums takes row numbers such as 1,3-5"), name);
  }
  const struct {
    const char* option;
    int min;
    int max;
    std::optional<int>* target;
  } numbers[] = {{"threads", 1, 15, &options.threads},
                 {"timeout", 10, 65535, &options.timeoutSec},
                 {"min-kb", 0, 65535, &options.minKb},
                 {"max-kb", 0, 65535, &options.maxKb}};
  for (const auto& number : numbers) {
    const QString option = QString::fromLatin1(number.option);
    if (!parser.isSet(option)) continue;
    *number.target = ParseNumber(parser.value(option), number.min, number.max);
    if (!*number.target)
      return Error(u"--" + option + QStringLiteral(" takes a number from %1 to %2").arg(number.min).arg(number.max),
                   name);
  }
  options.listOnly = parser.isSet(QStringLiteral("list-only"));
  options.nameList = parser.isSet(QStringLiteral("name-list"));
  options.fixFormat = parser.isSet(QStringLiteral("fix-format"));
  options.fixOrder = parser.isSet(QStringLiteral("fix-order"));
  options.skipOld = parser.isSet(QStringLiteral("skip-old"));
  options.aria2 = parser.isSet(QStringLiteral("aria2"));
  options.noBackOff = parser.isSet(QStringLiteral("no-back-off"));
  options.sitesFile = parser.value(QStringLiteral("sites"));
  options.connectTo = parser.values(QStringLiteral("connect-to"));
  options.cookieFile = parser.value(QStringLiteral("cookies"));
  if (parser.isSet(QStringLiteral("cookies-from-browser"))) {
    options.cookiesFromBrowser = parser.value(QStringLiteral("cookies-from-browser"));
    QString profile;
    if (!ParseBrowserSpec(options.cookiesFromBrowser, profile))
      return Error(QStringLiteral("--cookies-from-browser takes firefox or firefox:PROFILE"), name);
  }
  options.yes = parser.isSet(QStringLiteral("yes"));
  options.quiet = parser.isSet(QStringLiteral("quiet"));
  return parse;
}

}  // namespace lumvane
