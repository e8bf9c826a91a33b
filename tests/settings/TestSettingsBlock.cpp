/*
 * Tests SettingsBlock, an in-memory image of kImageSize bytes that holds download parameters and
 * naming rules for kinds 0 to 23, plus two histories. Expected bytes are built independently with
 * the offset and write helpers from SettingsImage.h, then compared whole against Bytes(). Setters
 * write little-endian 16-bit fields and UTF-16 text at fixed offsets, getters read them back, and
 * kinds outside 0 to 23 are ignored both ways. Text is cut to 38 units on write and read up to the
 * first zero unit or the end of its 40-unit field. AddHistory puts new text first and refuses
 * duplicates, empty text and text that is too long.
 */
#include <QTest>

#include "SettingsImage.h"
#include "settings/SettingsBlock.h"

namespace lumvane {

using namespace tests;

class TestSettingsBlock : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void paramsAreLittleEndianAtTheirOffsets_data();
  void paramsAreLittleEndianAtTheirOffsets();
  void ruleLayout();
  void ruleTextIsCut_data();
  void ruleTextIsCut();
  void ruleTextReading_data();
  void ruleTextReading();
  void rewritingARuleKeepsUnitsAfterTerminators();
  void otherKindsAreIgnored();
  void addHistory_data();
  void addHistory();
};

// The first and the last of the 24 kinds check ParamsAt at both ends of the table.
void TestSettingsBlock::paramsAreLittleEndianAtTheirOffsets_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("first kind") << 0;
  QTest::newRow("last kind") << 23;
}

void TestSettingsBlock::paramsAreLittleEndianAtTheirOffsets() {
  QFETCH(int, kind);
  SettingsBlock block;
  // Each field gets distinct bytes, so a swapped byte order or a field at the wrong offset shows.
  // Kind k must hold 02 01 04 03 06 05 08 07 at ParamsAt(k), with every other byte still zero.
  block.SetParams(kind, DownloadParams{0x0102, 0x0304, 0x0506, 0x0708});
  QByteArray expected(kImageSize, '\0');
  expected.replace(ParamsAt(kind), 8, QByteArray("\x02\x01\x04\x03\x06\x05\x08\x07"));
  QCOMPARE(block.Bytes(), expected);
  const DownloadParams back = block.Params(kind);
  QCOMPARE(back.minSizeK, 0x0102);
  QCOMPARE(back.maxSizeK, 0x0304);
  QCOMPARE(back.threadCount, 0x0506);
  QCOMPARE(back.timeoutSec, 0x0708);
}

// Kind 23 is the last rule slot. Its six text fields lie 80 bytes apart, followed by the 16-bit
// options at +480, the name source byte at +482 and the folder source byte at +483.
void TestSettingsBlock::ruleLayout() {
  SaveRule rule;
  rule.prefix = QStringLiteral("前");
  rule.suffix = QStringLiteral("s");
  rule.replaceFrom = QStringLiteral("a|b");
  rule.replaceTo = QStringLiteral("x|y");
  rule.folderPrefix = QStringLiteral("fp");
  rule.folderSuffix = QStringLiteral("fs");
  rule.options = OPT_SKIP_OLD | OPT_TAOBAO_DESC;
  rule.nameSource = NAME_ADDRESS;
  rule.folderSource = FOLDER_NONE;
  SettingsBlock block;
  block.SetRule(23, rule);

  QByteArray expected(kImageSize, '\0');
  PutText(expected, RuleAt(23), rule.prefix);
  PutText(expected, RuleAt(23) + 80, rule.suffix);
  PutText(expected, RuleAt(23) + 160, rule.replaceFrom);
  PutText(expected, RuleAt(23) + 240, rule.replaceTo);
  PutText(expected, RuleAt(23) + 320, rule.folderPrefix);
  PutText(expected, RuleAt(23) + 400, rule.folderSuffix);
  PutU16(expected, RuleAt(23) + 480, 0x140);
  // The test expects NAME_ADDRESS stored as byte 2 and FOLDER_NONE as byte 1.
  expected[RuleAt(23) + 482] = 2;
  expected[RuleAt(23) + 483] = 1;
  QCOMPARE(block.Bytes(), expected);

  const SaveRule back = block.Rule(23);
  QCOMPARE(back.prefix, rule.prefix);
  QCOMPARE(back.suffix, rule.suffix);
  QCOMPARE(back.replaceFrom, rule.replaceFrom);
  QCOMPARE(back.replaceTo, rule.replaceTo);
  QCOMPARE(back.folderPrefix, rule.folderPrefix);
  QCOMPARE(back.folderSuffix, rule.folderSuffix);
  QCOMPARE(back.options, rule.options);
  QCOMPARE(back.nameSource, rule.nameSource);
  QCOMPARE(back.folderSource, rule.folderSource);
  // Options(kind) reads the same 16-bit field that SetRule wrote.
  QCOMPARE(block.Options(23), rule.options);
}

void TestSettingsBlock::ruleTextIsCut_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("stored");

  // Text of 37 or 38 units is stored whole, while 39 or 100 units are cut to 38. In the surrogate
  // row the emoji's first half would be unit 38, so the whole pair is dropped and 37 units remain.
  const QString x37(37, u'x');
  QTest::newRow("37 characters") << x37 << x37;
  QTest::newRow("38 characters") << x37 + u'y' << x37 + u'y';
  QTest::newRow("39 characters") << x37 + u"yz" << x37 + u'y';
  QTest::newRow("100 characters") << QString(100, u'x') << QString(38, u'x');
  QTest::newRow("no half surrogate pair") << x37 + u"\U0001F600" << x37;
}

void TestSettingsBlock::ruleTextIsCut() {
  QFETCH(QString, text);
  QFETCH(QString, stored);
  SaveRule rule;
  rule.suffix = text;
  SettingsBlock block;
  block.SetRule(4, rule);
  QCOMPARE(block.Rule(4).suffix, stored);
  // The zero terminator must follow the stored units: for 38 units it sits at +80+76. The
  // replaceFrom field at +160 must still read zero.
  QCOMPARE(GetU16(block.Bytes(), RuleAt(4) + 80 + 2 * int(stored.size())), 0);
  QCOMPARE(GetU16(block.Bytes(), RuleAt(4) + 160), 0);  // the next field is untouched
}

void TestSettingsBlock::ruleTextReading_data() {
  // '0' in the string stands for a zero unit, so the rows can show where a terminator is placed.
  QTest::addColumn<QString>("units");  // the 40 units of the field, '0' for a zero unit
  QTest::addColumn<QString>("text");

  QTest::newRow("stops at the first zero") << "ab0cd"
                                           << "ab";
  QTest::newRow("empty") << "0abc"
                         << "";
  // A field that fills all 40 units with no terminator reads as 40 characters. The 'S' put at +80
  // must not be appended to it.
  QTest::newRow("40 units without a zero") << QString(40, u'q') << QString(40, u'q');
}

void TestSettingsBlock::ruleTextReading() {
  QFETCH(QString, units);
  QByteArray image(kImageSize, '\0');
  for (qsizetype i = 0; i < units.size(); ++i)
    PutU16(image, RuleAt(2) + 2 * int(i), units[i] == u'0' ? 0 : units[i].unicode());
  PutU16(image, RuleAt(2) + 80, u'S');  // the next field must not be read into the text
  SettingsBlock block;
  block.SetBytes(image);
  QTEST(block.Rule(2).prefix, "text");
}

// Units after a terminator inside a text field must survive a read-then-write of the same rule:
// "old tail" follows "pre", and "junk" sits later in the suffix field. The image must come back
// unchanged.
void TestSettingsBlock::rewritingARuleKeepsUnitsAfterTerminators() {
  QByteArray image(kImageSize, '\0');
  PutText(image, RuleAt(5), QStringLiteral("pre"));
  PutText(image, RuleAt(5) + 8, QStringLiteral("old tail"));
  PutText(image, RuleAt(5) + 80 + 60, QStringLiteral("junk"));
  SettingsBlock block;
  block.SetBytes(image);
  block.SetRule(5, block.Rule(5));
  QCOMPARE(block.Bytes(), image);
}

// Kinds 24, -1 and 99 lie outside 0 to 23. Setters leave every byte zero, and getters return
// DownloadParams{} values, options 0 and an empty rule.
void TestSettingsBlock::otherKindsAreIgnored() {
  SettingsBlock block;
  block.SetParams(24, DownloadParams{1, 2, 3, 4});
  block.SetParams(-1, DownloadParams{1, 2, 3, 4});
  block.SetOptions(24, 0xFFFF);
  SaveRule rule;
  rule.prefix = QStringLiteral("p");
  block.SetRule(24, rule);
  QCOMPARE(block.Bytes(), QByteArray(kImageSize, '\0'));
  QCOMPARE(block.Params(24).threadCount, DownloadParams{}.threadCount);
  QCOMPARE(block.Options(-1), 0);
  QCOMPARE(block.Rule(99).prefix, QString());
}

void TestSettingsBlock::addHistory_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<int>("which");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("added");
  QTest::addColumn<QStringList>("after");

  // The mixed-case address sits at index 3, so the duplicate check must scan every entry, not only
  // the first, and compare without regard to case.
  const QStringList five{"e0", "e1", "e2", "HTTP://Renren.com/A", "e4"};
  const QString long399(399, u'a');
  // A refused addition returns false and leaves the order alone; it does not move the matching
  // entry to the front.
  QTest::newRow("first entry") << QStringList{} << 0 << "http://a" << true << QStringList{"http://a"};
  QTest::newRow("new text goes first") << QStringList{"b", "c"} << 1 << "a" << true << QStringList{"a", "b", "c"};
  QTest::newRow("entry 3 in other case") << five << 0 << "http://renren.com/a" << false << five;
  QTest::newRow("entry 0 again") << five << 1 << "e0" << false << five;
  // When the history is full, the new text goes first and the oldest entry falls off the end.
  QTest::newRow("sixth pushes the oldest out")
      << QStringList{"5", "4", "3", "2", "1"} << 1 << "6" << true << QStringList{"6", "5", "4", "3", "2"};
  // The length limit lies between 399 and 400 characters. The pushed-down row checks that a
  // 399-character entry moves to the next slot whole.
  QTest::newRow("400 characters refused") << QStringList{"a"} << 0 << QString(400, u'x') << false << QStringList{"a"};
  QTest::newRow("399 characters accepted") << QStringList{"a"} << 0 << long399 << true << QStringList{long399, "a"};
  QTest::newRow("399 characters pushed down")
      << QStringList{long399, "b"} << 0 << "c" << true << QStringList{"c", long399, "b"};
  // Only histories 0 and 1 exist; any other index is refused without changing either one.
  QTest::newRow("which 2 refused") << QStringList{"a"} << 2 << "b" << false << QStringList{"a"};
  QTest::newRow("which -1 refused") << QStringList{"a"} << -1 << "b" << false << QStringList{"a"};
  QTest::newRow("empty text refused") << five << 0 << "" << false << five;
}

// Both histories start as `before`; only the one named by `which` may change.
void TestSettingsBlock::addHistory() {
  QFETCH(QStringList, before);
  QFETCH(int, which);
  QFETCH(QString, text);
  QFETCH(QStringList, after);

  QByteArray image(kImageSize, '\0');
  // Both histories start out identical, so a write into the wrong one shows.
  for (int history = 0; history < 2; ++history) {
    for (int entry = 0; entry < before.size(); ++entry) PutText(image, HistoryAt(history, entry), before[entry]);
  }
  SettingsBlock block;
  block.SetBytes(image);
  QTEST(block.AddHistory(which, text), "added");
  for (int history = 0; history < 2; ++history) {
    const QStringList& expected = history == which ? after : before;
    for (int entry = 0; entry < SettingsBlock::kHistoryEntries; ++entry) {
      // QStringList::value gives an empty string past the end of the list, so every slot beyond
      // the expected entries must read empty.
      QCOMPARE(block.HistoryEntry(history, entry), expected.value(entry));
    }
  }
  // Every byte before the first history entry, meaning parameters and rules, must be untouched by
  // AddHistory.
  QCOMPARE(block.Bytes().left(HistoryAt(0, 0)), image.left(HistoryAt(0, 0)));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSettingsBlock)
#include "TestSettingsBlock.moc"
