// The naming dialog: the rule it shows, what OK stores (texts cut to 38
// characters, both radio groups), its help, and cancelling.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "AccessibleNames.h"
#include "ModalAnswerer.h"
#include "dialog/DlgSaveSet.h"

namespace lumvane {

using tests::ModalAnswerer;

// Each slot builds its own CDlgSaveSet from StoredRule, so no test sees another's typing; QtTest
// runs the _data slot first and then calls the slot of the same name once for each of its rows.
class TestSaveSet : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheRule();
  void okStoresWhatWasTyped();
  void textsAreCutToWholeCharacters_data();
  void textsAreCutToWholeCharacters();
  void nothingChosenIsRefused();
  void escapeLeavesTheRule();
  void helpLinkShowsTheNamingHelp();
};

namespace {

// Every text differs from what the tests later type, and each call builds the same fresh rule, so
// a test can compare the dialog's result with a second call to see that a field came back as
// loaded.
SaveRule StoredRule() {
  SaveRule rule;
  rule.prefix = QStringLiteral("?3_");
  rule.suffix = QStringLiteral("_b");
  rule.replaceFrom = QStringLiteral("旧");
  rule.replaceTo = QStringLiteral("新");
  rule.folderPrefix = QStringLiteral("人人_");
  rule.folderSuffix = QStringLiteral("?9");
  rule.options = OPT_SKIP_OLD | OPT_OPEN_FOLDER;
  rule.nameSource = NAME_SEQUENCE;
  rule.folderSource = FOLDER_NONE;
  return rule;
}

// The id must name a QLineEdit in this dialog: static_cast does no check, so any other widget
// would be misread instead of failing the test.
QLineEdit* Edit(CDlgSaveSet& dialog, int id) { return static_cast<QLineEdit*>(dialog.Control(id)); }

// Typed key by key; each key event carries its character, Chinese too.
void Retype(QLineEdit* edit, const QString& text) {
  // The click gives the edit focus; Ctrl+A and Delete then clear the old text so that the new text
  // replaces it instead of being added to it.
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the BMP, such as the emoji in the _data rows, is two UTF-16 units; the
    // high and low surrogate go in one key event so the edit never gets a lone half. For "x😀", i
    // goes 0, then 1 (pair sent), then ends at 3.
    const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
    // Skips the low surrogate already sent; the loop's ++i adds the last step.
    i += units - 1;
  }
}

// QVERIFY returns only from this helper, so a window that is never exposed marks the test failed
// but the caller carries on.
void ShowAndWait(QDialog& dialog) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

}  // namespace

// The dialog is never shown: the constructor alone must fill every edit and check one radio button
// in each group.
void TestSaveSet::showsTheRule() {
  CDlgSaveSet dialog(StoredRule(), nullptr);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("设置"));
  QCOMPARE(Edit(dialog, CDlgSaveSet::IDC_PREFIX)->text(), QStringLiteral("?3_"));
  QCOMPARE(Edit(dialog, CDlgSaveSet::IDC_SUFFIX)->text(), QStringLiteral("_b"));
  QCOMPARE(Edit(dialog, CDlgSaveSet::IDC_REPLACE_FROM)->text(), QStringLiteral("旧"));
  QCOMPARE(Edit(dialog, CDlgSaveSet::IDC_REPLACE_TO)->text(), QStringLiteral("新"));
  QCOMPARE(Edit(dialog, CDlgSaveSet::IDC_FOLDER_PREFIX)->text(), QStringLiteral("人人_"));
  QCOMPARE(Edit(dialog, CDlgSaveSet::IDC_FOLDER_SUFFIX)->text(), QStringLiteral("?9"));
  QVERIFY(static_cast<QRadioButton*>(dialog.Control(CDlgSaveSet::IDC_NAME_SEQUENCE))->isChecked());
  QVERIFY(static_cast<QRadioButton*>(dialog.Control(CDlgSaveSet::IDC_FOLDER_NONE))->isChecked());
  QCOMPARE(tests::ControlsWithoutName(&dialog), QStringList());
}

// The suffix is retyped as empty to check that an empty text is stored as empty. The replace and
// folder-prefix fields are left alone and must come back as loaded, and options, with no control
// touched, must equal StoredRule's.
void TestSaveSet::okStoresWhatWasTyped() {
  CDlgSaveSet dialog(StoredRule(), nullptr);
  ShowAndWait(dialog);
  Retype(Edit(dialog, CDlgSaveSet::IDC_PREFIX), QStringLiteral("?2_"));
  Retype(Edit(dialog, CDlgSaveSet::IDC_SUFFIX), QString());
  Retype(Edit(dialog, CDlgSaveSet::IDC_FOLDER_SUFFIX), QStringLiteral("_?1"));
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_NAME_ADDRESS), Qt::LeftButton);
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_FOLDER_ALBUM), Qt::LeftButton);
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_OK), Qt::LeftButton);

  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  const SaveRule rule = dialog.Rule();
  QCOMPARE(rule.prefix, QStringLiteral("?2_"));
  QCOMPARE(rule.suffix, QString());
  QCOMPARE(rule.replaceFrom, QStringLiteral("旧"));
  QCOMPARE(rule.folderPrefix, QStringLiteral("人人_"));
  QCOMPARE(rule.folderSuffix, QStringLiteral("_?1"));
  QCOMPARE(int(rule.nameSource), int(NAME_ADDRESS));
  QCOMPARE(int(rule.folderSource), int(FOLDER_ALBUM_NAME));
  QCOMPARE(rule.options, StoredRule().options);
}

// The limit is 38 UTF-16 units: 25 repeats of a two-character text make 50, cut to 19 repeats. 36
// x's plus the two-unit emoji are exactly 38 and fit; 37 x's plus it would be 39, so the whole
// pair is dropped, not just its second half.
void TestSaveSet::textsAreCutToWholeCharacters_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("stored");
  const QString emoji = QStringLiteral("😀");
  QTest::newRow("50 characters") << QStringLiteral("前缀").repeated(25) << QStringLiteral("前缀").repeated(19);
  QTest::newRow("a pair that fits") << QString(36, u'x') + emoji << QString(36, u'x') + emoji;
  QTest::newRow("a pair across the limit") << QString(37, u'x') + emoji << QString(37, u'x');
}

// Only the folder prefix is typed into, and only the stored value is compared, so this holds
// whether the cut happens while typing or on OK.
void TestSaveSet::textsAreCutToWholeCharacters() {
  QFETCH(QString, typed);
  QFETCH(QString, stored);
  CDlgSaveSet dialog(StoredRule(), nullptr);
  ShowAndWait(dialog);
  Retype(Edit(dialog, CDlgSaveSet::IDC_FOLDER_PREFIX), typed);
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_OK), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.Rule().folderPrefix, stored);
}

void TestSaveSet::nothingChosenIsRefused() {
  SaveRule stored = StoredRule();
  // With a folder source no button matches, that radio group starts with nothing checked.
  stored.folderSource = 7;  // no button stands for it
  CDlgSaveSet dialog(stored, nullptr);
  ShowAndWait(dialog);
  ModalAnswerer answerer;
  // OK with a group empty shows one message and keeps the dialog open; choosing a button then lets
  // OK accept.
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_OK), Qt::LeftButton);
  QCOMPARE(answerer.Messages(), QStringList{"参数错误"});
  QVERIFY(dialog.isVisible());

  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_FOLDER_NONE), Qt::LeftButton);
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_OK), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(int(dialog.Rule().folderSource), int(FOLDER_NONE));
}

void TestSaveSet::escapeLeavesTheRule() {
  CDlgSaveSet dialog(StoredRule(), nullptr);
  ShowAndWait(dialog);
  // A text and a radio change are both made before Escape, so Rule() must give back the loaded
  // prefix and NAME_SEQUENCE, not the edited ones.
  Retype(Edit(dialog, CDlgSaveSet::IDC_PREFIX), QStringLiteral("changed"));
  QTest::mouseClick(dialog.Control(CDlgSaveSet::IDC_NAME_DESCRIPTION), Qt::LeftButton);
  // Escape is sent to the focused edit and must reach the dialog and reject it.
  QTest::keyClick(Edit(dialog, CDlgSaveSet::IDC_PREFIX), Qt::Key_Escape);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(dialog.Rule().prefix, StoredRule().prefix);
  QCOMPARE(int(dialog.Rule().nameSource), int(NAME_SEQUENCE));
}

void TestSaveSet::helpLinkShowsTheNamingHelp() {
  CDlgSaveSet dialog(StoredRule(), nullptr);
  ShowAndWait(dialog);
  auto* link = static_cast<QLabel*>(dialog.Control(CDlgSaveSet::IDC_NAMING_HELP));
  ModalAnswerer answerer;
  // The link text sits at the label's left edge.
  QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->fontMetrics().horizontalAdvance(u'前'), link->height() / 2));
  // The box must show NamingHelpText word for word. The checks after it test only its start,
  // middle and end, and the dialog must still be open once the box is answered.
  QCOMPARE(answerer.Messages(), QStringList{CDlgSaveSet::NamingHelpText()});
  const QString help = CDlgSaveSet::NamingHelpText();
  QVERIFY(help.startsWith(u"设置前后缀，可以在图片本来的文件名前后加上指定的字符\n如：图片本来的文件名为："));
  QVERIFY(help.contains(u"如果前缀为www_，后缀为_com\n则最后图片名将变为www_"));
  QVERIFY(help.endsWith(u"?7:总共的相册数(选中的+未选中的)\n?9:相册在列表中的序号(格式为：0001,0002,0003...)"));
  QVERIFY(dialog.isVisible());
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestSaveSet)
#include "TestSaveSet.moc"
