/*
 * Turns the window program's arguments into an AppParse. It declares every option on a
 * QCommandLineParser, then checks the results in a fixed order: parse errors, stray positional
 * arguments, help, version, and only then fills AppOptions for a run. Each early return keeps the
 * outcome that has been set by that point. Both usage-error paths leave the default UsageError in
 * place and set only the message text.
 */
#include "window/AppOptions.h"

#include <QCommandLineParser>

namespace lumvane {

AppParse ParseAppArguments(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Lumvane: downloads whole photo albums."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                   QStringLiteral("Show the version."));
  const QCommandLineOption sites(
      QStringLiteral("sites"), QStringLiteral("Site configuration file (default: sites.ini)."), QStringLiteral("FILE"));
  const QCommandLineOption connectTo(QStringLiteral("connect-to"),
                                     QStringLiteral("Send HOST:PORT's connections to ADDR:PORT (repeatable)."),
                                     QStringLiteral("HOST:PORT:ADDR:PORT"));
  const QCommandLineOption cookies(QStringLiteral("cookies"), QStringLiteral("Cookie file (default: cookies.txt)."),
                                   QStringLiteral("FILE"));
  const QCommandLineOption demo(QStringLiteral("demo"),
                                QStringLiteral("Open the window on the bundled sample site, without a network."));
  const QCommandLineOption fromDesktop(QStringLiteral("from-desktop"),
                                       QStringLiteral("Keep the program's files in its data folder (the desktop "
                                                      "entry starts it so) instead of the current folder."));
  parser.addOptions({help, version, sites, connectTo, cookies, demo, fromDesktop});

  AppParse parse;
  // The parser treats the first entry as the program's name, so a name is put in front; without it
  // the first real argument would be skipped. Example: {"--demo"} is parsed as {"lumvane",
  // "--demo"}.
  if (!parser.parse(QStringList{QStringLiteral("lumvane")} + args)) {
    parse.text = QStringLiteral("lumvane: ") + parser.errorText() + QStringLiteral("\nTry 'lumvane --help'.\n");
    return parse;
  }
  // This is checked before help and version, so "--help foo" is still a usage error that names
  // "foo".
  if (!parser.positionalArguments().isEmpty()) {
    parse.text = QStringLiteral("lumvane: unexpected argument '") + parser.positionalArguments().front() +
                 QStringLiteral("'\nTry 'lumvane --help'.\n");
    return parse;
  }
  if (parser.isSet(help)) {
    parse.outcome = AppParse::Outcome::Help;
    // Read before the application object exists: the parser cannot know
    // the program's name.
    parse.text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("lumvane"));
    return parse;
  }
  // When both --help and --version are given, help wins because it is tested first.
  if (parser.isSet(version)) {
    parse.outcome = AppParse::Outcome::Version;
    parse.text = QStringLiteral("lumvane 14.12.29.01\n");
    return parse;
  }
  parse.outcome = AppParse::Outcome::Run;
  // value() gives an empty string when the option was not given, so sitesFile and cookieFile are
  // empty then. values() collects every repetition of --connect-to in the order given.
  parse.options.sitesFile = parser.value(sites);
  parse.options.connectTo = parser.values(connectTo);
  parse.options.cookieFile = parser.value(cookies);
  parse.options.demo = parser.isSet(demo);
  parse.options.fromDesktop = parser.isSet(fromDesktop);
  return parse;
}

}  // namespace lumvane
