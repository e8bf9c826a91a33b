// The window's rules that need no window: the save folder a start in the
// temporary folder gets, the menu's option toggles and how they look, and
// the program's command line.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "settings/SaveRule.h"
#include "settings/SiteKind.h"
#include "window/AppOptions.h"
#include "window/MenuIds.h"
#include "window/MenuOptions.h"
#include "window/StartupInput.h"

using namespace lumvane;

// No widget is built here, so QTEST_APPLESS_MAIN runs without a QApplication.
class TestWindowRules : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // "tmpfiles/" shares only a name prefix with "tmp" and must not count as inside it.
  void startInTheTemporaryFolderSavesIntoDocuments_data() {
    QTest::addColumn<QString>("program");  // relative to a scratch root
    QTest::addColumn<bool>("inTemp");
    QTest::newRow("in the temporary folder") << "tmp/unpacked/" << true;
    QTest::newRow("the temporary folder itself") << "tmp/" << true;
    QTest::newRow("a folder whose name only begins alike") << "tmpfiles/" << false;
    QTest::newRow("elsewhere") << "home/user/" << false;
  }
  void startInTheTemporaryFolderSavesIntoDocuments() {
    QFETCH(QString, program);
    QFETCH(bool, inTemp);
    QTemporaryDir root;
    // The trailing slash lets the program paths be joined straight on.
    const QString base = root.path() + u'/';
    const QString documents = base + u"Documents";
    // The arguments are the program folder, the temporary folder, and the documents folder.
    const QString saveFolder = FirstSaveFolder(base + program, base + u"tmp", documents);
    // Inside the temporary folder, saving goes to Documents/Tessarine/, and that folder gets
    // created. Anywhere else, saving goes to the program folder and nothing is created.
    QCOMPARE(saveFolder, inTemp ? QString(documents + u"/Tessarine/") : QString(base + program));
    QCOMPARE(QDir(documents + u"/Tessarine").exists(), inTemp);
  }

  void optionToggles_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // The before and after values differ only in 0x0040, so toggling flips that one bit and keeps
    // 0x0001.
    QTest::newRow("skip old on") << int(ID_SKIP_OLD) << 0x0001 << 0x0041;
    QTest::newRow("skip old off") << int(ID_SKIP_OLD) << 0x0041 << 0x0001;
    // Taobao main and Taobao description exclude each other, and turning one on clears the other.
    // OPT_FIX_FORMAT is kept.
    QTest::newRow("Taobao main on clears description")
        << int(ID_TAOBAO_MAIN) << int(OPT_TAOBAO_DESC | OPT_FIX_FORMAT) << int(OPT_TAOBAO_MAIN | OPT_FIX_FORMAT);
    QTest::newRow("Taobao description on clears main")
        << int(ID_TAOBAO_DESC) << int(OPT_TAOBAO_MAIN) << int(OPT_TAOBAO_DESC);
    // Turning main off gives 0 and does not switch description on.
    QTest::newRow("Taobao main off leaves description off") << int(ID_TAOBAO_MAIN) << int(OPT_TAOBAO_MAIN) << 0;
    QTest::newRow("Yupoo large") << int(ID_YUPOO_LARGE) << 0 << int(OPT_YUPOO_LARGE);
  }
  void optionToggles() {
    QFETCH(int, command);
    QFETCH(int, before);
    QFETCH(int, after);
    QCOMPARE(ToggleOption(command, quint16(before)), std::optional<quint16>(quint16(after)));
    // ID_DOWN_SET is not an option toggle, so it returns nullopt for any prior flags.
    QCOMPARE(ToggleOption(ID_DOWN_SET, quint16(before)), std::nullopt);
  }

  void siteItemsAreEnabledOnlyForTheirSite_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("site");
    QTest::newRow("Taobao main") << int(ID_TAOBAO_MAIN) << int(SITE_TAOBAO);
    QTest::newRow("Taobao description") << int(ID_TAOBAO_DESC) << int(SITE_TAOBAO);
    QTest::newRow("Yupoo large") << int(ID_YUPOO_LARGE) << int(SITE_YUPOO);
  }
  void siteItemsAreEnabledOnlyForTheirSite() {
    QFETCH(int, command);
    QFETCH(int, site);
    // On the Renren site with every bit set, each site item is greyed out yet still shown checked.
    QVERIFY(!OptionItemLook(command, 0xffff, SITE_RENREN)->enabled);
    QVERIFY(OptionItemLook(command, 0xffff, SITE_RENREN)->checked);
    QVERIFY(OptionItemLook(command, 0, site)->enabled);
    // ID_FIX_ORDER is enabled on each of these sites even with no bits set.
    QVERIFY(OptionItemLook(ID_FIX_ORDER, 0, site)->enabled);
  }

  void commandLine() {
    // Both the separate-value and the `=` forms are accepted. Repeated --connect-to values collect
    // in the order given.
    AppParse parse = ParseAppArguments({"--connect-to", "www.renren.com:80:127.0.0.1:8080", "--sites=my.ini",
                                        "--connect-to=a:80:127.0.0.1:81", "--cookies", "c.txt", "--demo"});
    QCOMPARE(parse.outcome, AppParse::Outcome::Run);
    QCOMPARE(parse.options.connectTo, (QStringList{"www.renren.com:80:127.0.0.1:8080", "a:80:127.0.0.1:81"}));
    QCOMPARE(parse.options.sitesFile, QStringLiteral("my.ini"));
    QCOMPARE(parse.options.cookieFile, QStringLiteral("c.txt"));
    QVERIFY(parse.options.demo);
    // fromDesktop is set only by its own flag.
    QVERIFY(!parse.options.fromDesktop);
    QVERIFY(ParseAppArguments({"--from-desktop"}).options.fromDesktop);
    // An option that takes no value here, a bare address, and --sites with its value missing all
    // end in a usage error whose text begins "lumvane: ".
    for (const QStringList& wrong : {QStringList{"--threads", "3"}, QStringList{"http://x"}, QStringList{"--sites"}}) {
      parse = ParseAppArguments(wrong);
      QCOMPARE(parse.outcome, AppParse::Outcome::UsageError);
      QVERIFY(parse.text.startsWith(QStringLiteral("lumvane: ")));
    }
    // --help yields text beginning "Usage: lumvane".
    QVERIFY(ParseAppArguments({"--help"}).text.startsWith(QStringLiteral("Usage: lumvane")));
  }
};

QTEST_APPLESS_MAIN(TestWindowRules)
#include "TestWindowRules.moc"
