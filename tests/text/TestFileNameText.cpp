/*
 * Qt Test cases for file-name text cleanup. MultiReplace applies '|'-separated replacement pairs
 * in order, and SanitizeFileName turns raw text such as album titles into a usable name by
 * decoding entities, folding blanks, removing reserved and control characters and trimming dots at
 * the ends. When nothing usable is left, or the name reaches 1000 characters, it uses 'pic' plus
 * the number if fallback is allowed. Otherwise the rows expect empty text, or the long text
 * unchanged. A clock override pins the time so the time-stamp fallback can be checked.
 */
#include <QTest>

#include "platform/Clock.h"
#include "text/FileNameText.h"

namespace lumvane {

class TestFileNameText : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void multiReplace_data();
  void multiReplace();
  void sanitizeFileName_data();
  void sanitizeFileName();
  void sanitizeFileNameTimeStampFallback();
};

void TestFileNameText::multiReplace_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("oldList");
  QTest::addColumn<QString>("newList");
  QTest::addColumn<QString>("replaced");

  QTest::newRow("one pair") << "IMG_001"
                            << "IMG_"
                            << "pic"
                            << "pic001";
  QTest::newRow("two pairs") << "a-b-a"
                             << "a|b"
                             << "x|y"
                             << "x-y-x";
  // Pairs apply one after another over the whole text: a becomes b, then that b becomes c.
  QTest::newRow("later pair sees earlier result") << "a"
                                                  << "a|b"
                                                  << "b|c"
                                                  << "c";
  // When the lists hold different numbers of pieces, the whole old list is replaced, as one
  // string, by the whole new list.
  QTest::newRow("counts differ: whole list") << "a|b and a"
                                             << "a|b"
                                             << "x"
                                             << "x and a";
  QTest::newRow("empty new piece deletes") << "a-b"
                                           << "-|b"
                                           << "|B"
                                           << "aB";
  // An empty old piece is skipped, while the pair b to y still applies.
  QTest::newRow("empty old piece changes nothing") << "abc"
                                                   << "|b"
                                                   << "x|y"
                                                   << "ayc";
  QTest::newRow("empty lists change nothing") << "abc"
                                              << ""
                                              << ""
                                              << "abc";
}

void TestFileNameText::multiReplace() {
  QFETCH(QString, text);
  QFETCH(QString, oldList);
  QFETCH(QString, newList);
  MultiReplace(text, oldList, newList);
  QTEST(text, "replaced");
}

void TestFileNameText::sanitizeFileName_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("number");
  QTest::addColumn<bool>("useFallback");
  QTest::addColumn<QString>("cleaned");

  const QString long999(999, u'a');
  const QString long1000(1000, u'a');
  QTest::newRow("plain name") << "相册 1" << 1 << true << "相册 1";
  QTest::newRow("entities") << "Tom &amp; Jerry&#39;s" << 1 << true << "Tom & Jerry's";
  QTest::newRow("runs of blanks") << "a    b  c" << 1 << true << "a b c";
  // Each &nbsp; counts as a blank, so runs of them fold and trim like spaces.
  QTest::newRow("nbsp entities become one blank") << "&nbsp;&nbsp;a&nbsp;&nbsp;b" << 1 << true << "a b";
  QTest::newRow("blanks at both ends") << " \t a \r\n" << 1 << true << "a";
  QTest::newRow("reserved characters") << "a\\b/c:d*e?f\"g<h>i|j" << 1 << true << "abcdefghij";
  QTest::newRow("line breaks and bell inside") << "a\r\nb\ac" << 1 << true << "abc";
  // Blank runs are not folded again after the '?' is removed, so two spaces stay.
  QTest::newRow("blanks left by removed characters stay") << "a ? b" << 1 << true << "a  b";
  // Tabs inside the name become one underscore each, while tabs at the ends are trimmed.
  QTest::newRow("tabs inside") << "a\t\tb" << 1 << true << "a__b";
  // A name made only of dots keeps its length with each dot turned into U+3002, even when fallback
  // is off.
  QTest::newRow("one dot") << "." << 1 << true << "\u3002";
  QTest::newRow("only dots") << "..." << 1 << false << "\u3002\u3002\u3002";
  QTest::newRow("dots around the name") << "..a.b.." << 1 << true << "a.b";
  QTest::newRow("dots and blanks") << ". a ." << 1 << true << "a";
  // Dots and blanks that reduce to nothing give empty text when fallback is off.
  QTest::newRow("dots and blanks that would leave the parent folder") << ". .. ." << 6 << false << "";
  QTest::newRow("dots and blanks that would leave a hidden name") << ". . a" << 1 << true << "a";
  // Removing the control character leaves " ..", which trims to nothing, so the fallback pic8 is
  // used.
  QTest::newRow("blank and dots left by a removed character") << QStringLiteral("\u0001 ..") << 8 << true << "pic8";
  QTest::newRow("dots left by removed characters") << "?.." << 4 << true << "pic4";
  QTest::newRow("only reserved characters") << "???" << 3 << true << "pic3";
  QTest::newRow("only reserved characters, no fallback") << "???" << 3 << false << "";
  QTest::newRow("empty") << "" << 7 << true << "pic7";
  QTest::newRow("empty, no fallback") << "" << 7 << false << "";
  QTest::newRow("999 characters") << long999 << 2 << true << long999;
  // 999 characters pass, but at 1000 the name is too long: the fallback is used if allowed, and
  // the text is kept unchanged otherwise.
  QTest::newRow("1000 characters") << long1000 << 2 << true << "pic2";
  QTest::newRow("1000 characters, no fallback") << long1000 << 2 << false << long1000;
  // &quot; decodes to a double quote, which is reserved and so removed.
  QTest::newRow("quote entity is removed") << "&quot;x&quot;" << 1 << true << "x";
  QTest::newRow("NUL inside") << QStringLiteral("pic\u0000one.jpg") << 1 << true << "picone.jpg";
  // Only the escape control is removed; the bracket text after it stays.
  QTest::newRow("escape sequence") << QStringLiteral("\u001b[31mred\u001b[0m") << 1 << true << "[31mred[0m";
  // C0 controls and DEL are removed, while the next row shows that C1 controls and the no-break
  // space stay.
  QTest::newRow("other controls and DEL") << QStringLiteral("a\u0001b\u001fc\u007fd\u000be") << 1 << true << "abcde";
  QTest::newRow("only controls") << QStringLiteral("\u0000\u0001\u007f") << 5 << true << "pic5";
  QTest::newRow("C1 and other characters stay")
      << QStringLiteral("a\u0085b\u00a0c") << 1 << true << QStringLiteral("a\u0085b\u00a0c");
}

void TestFileNameText::sanitizeFileName() {
  QFETCH(QString, text);
  QFETCH(int, number);
  QFETCH(bool, useFallback);
  SanitizeFileName(text, number, useFallback);
  QTEST(text, "cleaned");
}

void TestFileNameText::sanitizeFileNameTimeStampFallback() {
  // The clock is fixed for this scope so the time-stamp text is predictable.
  const ScopedClockOverride clock(QDateTime(QDate(2014, 12, 29), QTime(8, 5, 9)));
  QString text = QStringLiteral("<>");
  // kFallbackTimeStamp as the number asks for a time stamp instead of pic plus a number; "<>"
  // cleans to nothing, so the fallback is used.
  SanitizeFileName(text, kFallbackTimeStamp, true);
  // The stamp gives year, month, day, hour, minute and second, each zero-padded, as one run of
  // digits.
  QCOMPARE(text, "20141229080509");
}

}  // namespace lumvane

// Runs the tests without any application object.
QTEST_APPLESS_MAIN(lumvane::TestFileNameText)
#include "TestFileNameText.moc"
