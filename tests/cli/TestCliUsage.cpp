// lumvane-cli's help and usage errors: help for everything and for one
// command, the version, and a usage error that says what was wrong in two
// lines, exits 1 and does nothing else.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"

namespace lumvane {

// Runs the program with help, version and bad arguments in an empty temporary folder, then checks
// the exit code, both streams and what was left behind.
class TestCliUsage : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void help_data();
  void help();
  void usageErrors_data();
  void usageErrors();
};

void TestCliUsage::help_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("firstLine");
  // Each a line holding both parts: an option (or status) and its words.
  QTest::addColumn<QList<QStringList>>("explained");
  // Expected in the general help, for all three ways of asking for it, and in "help download".
  const QList<QStringList> exits = {{"3", "some pictures failed, or an album's picture list could not be read"},
                                    {"130, 143", "stopped by SIGINT or SIGTERM"}};
  const QString general = QStringLiteral("Usage: lumvane-cli COMMAND [OPTIONS]");
  const QString download = QStringLiteral("Usage: lumvane-cli download ADDRESS FOLDER [OPTIONS]");
  QTest::newRow("--help") << QStringList{"--help"} << general
                          << exits + QList<QStringList>{{"-q, --quiet", "print only errors and the summary"},
                                                        {"help [COMMAND]", "the options of one command"}};
  QTest::newRow("-h") << QStringList{"-h"} << general << exits;
  QTest::newRow("help") << QStringList{"help"} << general << exits;
  QTest::newRow("help download") << QStringList{"help", "download"} << download
                                 << exits + QList<QStringList>{{"--skip-old", "fetch only what the last download"},
                                                               {"--aria2", "input list for aria2c"},
                                                               {"--connect-to", "repeatable"}};
  // --help after the positional arguments still prints the command's help and exits 0.
  QTest::newRow("download --help") << QStringList{"download", "http://www.renren.com/x", "out", "--help"} << download
                                   << QList<QStringList>{{"--threads N", "pictures fetched at once, 1 to 15"}};
  QTest::newRow("list -h") << QStringList{"list", "-h"} << QStringLiteral("Usage: lumvane-cli list ADDRESS [OPTIONS]")
                           << QList<QStringList>{{"--json", "one JSON object per album"},
                                                 {"--new FOLDER", "new since the last download into FOLDER"},
                                                 {"--csv FILE", "\"-\" writes only the CSV, to standard output"}};
  // LUMVANE_VERSION is a string literal joined to the prefix at compile time; with nothing to
  // explain, only the first line is checked.
  QTest::newRow("-V") << QStringList{"-V"} << QStringLiteral("lumvane-cli " LUMVANE_VERSION) << QList<QStringList>{};
  QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("lumvane-cli " LUMVANE_VERSION)
                             << QList<QStringList>{};
}

// Help goes to standard output with exit 0 and an empty standard error; outLines.value(0) gives an
// empty string rather than failing when there is no output.
void TestCliUsage::help() {
  QFETCH(QStringList, args);
  QFETCH(QString, firstLine);
  QFETCH(QList<QStringList>, explained);
  QTemporaryDir folder;
  const CliResult result = RunCli(folder.path(), args);
  QCOMPARE(result.exitCode, 0);
  QVERIFY(result.errLines.isEmpty());
  QCOMPARE(result.outLines.value(0), firstLine);
  for (const QStringList& parts : explained) {
    const bool found = std::any_of(result.outLines.begin(), result.outLines.end(), [&](const QString& line) {
      return line.startsWith(QStringLiteral("  ")) && line.contains(parts[0]) && line.contains(parts[1]);
    });
    // On failure, the message names the pair that was not found, joined with " / ".
    QVERIFY2(found, qPrintable(parts.join(u" / ")));
  }
}

// Each usage error gives exactly an error line and a hint; the hint points to the command's own
// help once the command is recognized.
void TestCliUsage::usageErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("error");
  QTest::addColumn<QString>("hint");
  const QString address = QStringLiteral("http://www.renren.com/x");
  const QString general = QStringLiteral("Try 'lumvane-cli --help'.");
  const QString download = QStringLiteral("Try 'lumvane-cli download --help'.");
  QTest::newRow("no command") << QStringList{} << "lumvane-cli: no command given" << general;
  QTest::newRow("unknown option") << QStringList{"--bogus"} << "lumvane-cli: Unknown option 'bogus'." << general;
  QTest::newRow("help on no command") << QStringList{"help", "fetch"} << "lumvane-cli: no command 'fetch'" << general;
  // A value joined with = is checked like a separate one, and 0 is outside 1 to 15.
  QTest::newRow("value with =") << QStringList{"download", address, "out", "--threads=0"}
                                << "lumvane-cli: --threads takes a number from 1 to 15" << download;
  // An empty value and a value of bare commas both hold no row number, so both are rejected with
  // the same message.
  QTest::newRow("empty selection") << QStringList{"download", address, "out", "--albums="}
                                   << "lumvane-cli: --albums takes row numbers such as 1,3-5" << download;
  QTest::newRow("selection of commas") << QStringList{"download", address, "out", "--albums", ",,"}
                                       << "lumvane-cli: --albums takes row numbers such as 1,3-5" << download;
  // --json belongs to list, and download rejects it by name.
  QTest::newRow("option of another command") << QStringList{"download", address, "out", "--json"}
                                             << "lumvane-cli: --json is no option of 'download'" << download;
  // With the folder absent, the message quotes what was given in place of ADDRESS FOLDER.
  QTest::newRow("missing folder") << QStringList{"download", address}
                                  << "lumvane-cli: 'download' takes ADDRESS FOLDER, not 'http://www.renren.com/x'"
                                  << download;
}

void TestCliUsage::usageErrors() {
  QFETCH(QStringList, args);
  QTemporaryDir folder;
  const CliResult result = RunCli(folder.path(), args);
  QCOMPARE(result.exitCode, 1);
  // Standard output must stay empty; the error and the hint go only to standard error.
  QVERIFY(result.out.isEmpty());
  QCOMPARE(result.errLines.size(), 2);
  QTEST(result.errLines[0], "error");
  QTEST(result.errLines[1], "hint");
  // The working folder stays empty, hidden entries included: the program created nothing before
  // rejecting the arguments.
  QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliUsage)
#include "TestCliUsage.moc"
