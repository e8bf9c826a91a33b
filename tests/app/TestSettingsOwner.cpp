// The settings block has one owner: a job reading the naming rule for every
// picture never sees a record half written by the window, and what a job
// remembers in the settings is done on the window's thread.

#include <QFile>
#include <QTest>
#include <atomic>
#include <thread>

#include "app/ControlIds.h"
#include "settings/SettingsFile.h"
#include "settings/SiteKind.h"
#include "support/SiteSession.h"

namespace lumvane {
namespace {

SaveRule FilledRule(QChar fill, quint16 options) {
  const QString text(SaveRule::kRuleTextMax, fill);
  SaveRule rule;
  rule.prefix = rule.suffix = rule.replaceFrom = rule.replaceTo = rule.folderPrefix = rule.folderSuffix = text;
  rule.options = options;
  rule.nameSource = NAME_SEQUENCE;
  return rule;
}

bool SameRule(const SaveRule& a, const SaveRule& b) {
  return a.prefix == b.prefix && a.suffix == b.suffix && a.replaceFrom == b.replaceFrom && a.replaceTo == b.replaceTo &&
         a.folderPrefix == b.folderPrefix && a.folderSuffix == b.folderSuffix && a.options == b.options &&
         a.nameSource == b.nameSource && a.folderSource == b.folderSource;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSettingsOwner : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void jobReadsWholeRecordsWhileTheWindowWrites();
  void listJobRemembersTheAddressOnTheWindowThread();
};

void TestSettingsOwner::jobReadsWholeRecordsWhileTheWindowWrites() {
  TestSession session;
  CLumvaneDlg& dlg = session.dlg;
  const SaveRule first = FilledRule(u'甲', OPT_NAME_LIST);
  const SaveRule second = FilledRule(u'乙', OPT_SKIP_OLD | OPT_FIX_ORDER);
  dlg.Settings.SetRule(SITE_RENREN, first);

  std::atomic<bool> writing{true};
  std::atomic<int> torn{0};
  std::atomic<int> reads{0};
  std::thread job([&] {
    while (writing || reads == 0) {
      const SaveRule rule = dlg.Settings.Rule(SITE_RENREN);
      if (!SameRule(rule, first) && !SameRule(rule, second)) ++torn;
      ++reads;
    }
  });
  // The window: the naming dialog saves one rule after the other, and the
  // address box remembers addresses.
  for (int i = 0; i < 4000; ++i) {
    dlg.Settings.SetRule(SITE_RENREN, i % 2 ? first : second);
    if (i % 100 == 0) {
      dlg.RememberHistory(SettingsBlock::ADDRESS_HISTORY, IDC_ADDRESS, u"http://www.renren.com/" + QString::number(i));
    }
  }
  writing = false;
  job.join();

  QCOMPARE(torn.load(), 0);
  QVERIFY(reads > 0);
  // What was saved last is a whole block too.
  SettingsBlock saved;
  saved.SetBytes(ReadFile(session.ProgramFolder() + QString::fromUtf16(kSettingsFileName)));
  QVERIFY(SameRule(saved.Rule(SITE_RENREN), first) || SameRule(saved.Rule(SITE_RENREN), second));
}

void TestSettingsOwner::listJobRemembersTheAddressOnTheWindowThread() {
  SiteSession site;
  TestSession& session = *site.session;
  const QString softDat = session.ProgramFolder() + QString::fromUtf16(kSettingsFileName);
  const QByteArray before = ReadFile(softDat);
  const QString address = QStringLiteral("http://www.renren.com/linxiaoxia");
  session.port.HoldPostedActions();
  session.ListAlbums(address);
  QVERIFY(session.dlg.Albums.Count() > 0);

  // The job has ended; until the window runs what it posted, neither the
  // history, the file nor the address box changed.
  QCOMPARE(session.dlg.Settings.HistoryEntry(SettingsBlock::ADDRESS_HISTORY, 0), QString());
  QCOMPARE(ReadFile(softDat), before);
  QVERIFY(!session.port.Candidates(IDC_ADDRESS).contains(address));

  session.port.RunPostedActions();
  QCOMPARE(session.dlg.Settings.HistoryEntry(SettingsBlock::ADDRESS_HISTORY, 0), address);
  QCOMPARE(ReadFile(softDat), session.dlg.Settings.Bytes());
  QVERIFY(session.port.Candidates(IDC_ADDRESS).contains(address));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSettingsOwner)
#include "TestSettingsOwner.moc"
