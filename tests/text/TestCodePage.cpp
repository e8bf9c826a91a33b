/*
 * Qt Test cases for code-page text conversion: encoding text to GBK with '?' for characters it
 * cannot hold, decoding bytes in a given code page or the ANSI page, and checking whether bytes
 * look like UTF-8. The decoders are expected to stop at the first zero byte and to give empty text
 * for an unknown code page. IsUtf8 should answer 1 only when there is at least one complete
 * multi-byte sequence and no broken one.
 */
#include <QTest>

#include "text/CodePage.h"

namespace lumvane {

class TestCodePage : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void toGbk_data();
  void toGbk();
  void gbkRoundTrip_data();
  void gbkRoundTrip();
  void fromCodePage_data();
  void fromCodePage();
  void fromAnsiStopsAtZeroByte();
  void isUtf8_data();
  void isUtf8();
};

void TestCodePage::toGbk_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");

  QTest::newRow("Chinese") << "中文" << QByteArray("\xD6\xD0\xCE\xC4");
  QTest::newRow("ASCII") << "a.jpg" << QByteArray("a.jpg");
  QTest::newRow("empty") << "" << QByteArray();
  // Each character GBK cannot hold becomes one '?' byte; on the next row a character beyond the
  // BMP, held as a surrogate pair, still gives a single '?'.
  QTest::newRow("Hangul has no GBK form") << "a한b" << QByteArray("a?b");
  QTest::newRow("character outside the BMP") << "x\U0001F600" << QByteArray("x?");
}

void TestCodePage::toGbk() {
  QFETCH(QString, text);
  QTEST(ToGbk(text), "bytes");
}

void TestCodePage::gbkRoundTrip_data() {
  QTest::addColumn<QString>("text");

  QTest::newRow("simplified") << "人人网相册 第1页";
  QTest::newRow("traditional") << "繁體相冊";
  QTest::newRow("punctuation") << "、。《》“”（）";
  QTest::newRow("ASCII") << "http://photo.renren.com/a?b=1&c=2";
}

void TestCodePage::gbkRoundTrip() {
  QFETCH(QString, text);
  const QByteArray gbk = ToGbk(text);
  QCOMPARE(FromCodePage(gbk, CP_GBK), text);
  // FromAnsi must read these GBK bytes back to the same text, so here it decodes as GBK.
  QCOMPARE(FromAnsi(gbk), text);
}

void TestCodePage::fromCodePage_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<QString>("text");

  QTest::newRow("GBK") << QByteArray("\xD6\xD0\xCE\xC4") << int(CP_GBK) << "中文";
  QTest::newRow("Big5") << QByteArray("\xA4\xA4\xA4\xE5") << int(CP_BIG5) << "中文";
  QTest::newRow("EUC-KR") << QByteArray("\xC7\xD1\xB1\xB9") << int(CP_EUC_KR) << "한국";
  QTest::newRow("UTF-8") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << int(CP_UTF8) << "中文";
  // Decoding ends at the first zero byte, even with more bytes after it.
  QTest::newRow("NUL ends the text") << QByteArray("ab\0cd", 5) << int(CP_UTF8) << "ab";
  QTest::newRow("NUL first") << QByteArray("\0cd", 3) << int(CP_GBK) << "";
  QTest::newRow("empty") << QByteArray() << int(CP_GBK) << "";
  // An unknown code page number gives empty text.
  QTest::newRow("unknown code page") << QByteArray("abc") << 12345 << "";
  // An incomplete UTF-8 sequence at the end is decoded at once, giving two replacement characters
  // here rather than being held for later input.
  QTest::newRow("truncated UTF-8 is not held back") << QByteArray("a\xE4\xB8") << int(CP_UTF8) << "a\uFFFD\uFFFD";
}

void TestCodePage::fromCodePage() {
  QFETCH(QByteArray, bytes);
  QFETCH(int, codePage);
  QTEST(FromCodePage(bytes, codePage), "text");
}

void TestCodePage::fromAnsiStopsAtZeroByte() {
  // The zero byte after the first two bytes ends the text, so one character is decoded.
  QCOMPARE(FromAnsi(QByteArray("\xD6\xD0\0\xCE\xC4", 5)), "中");
  QCOMPARE(FromAnsi(QByteArray()), "");
}

void TestCodePage::isUtf8_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("result");

  // Empty and pure ASCII input both give 0, since plain ASCII is no sign of UTF-8.
  QTest::newRow("empty") << QByteArray() << 0;
  QTest::newRow("pure ASCII") << QByteArray("<html>abc</html>") << 0;
  QTest::newRow("UTF-8 Chinese") << QByteArray("a\xE4\xB8\xAD\xE6\x96\x87") << 1;
  QTest::newRow("GBK Chinese") << QByteArray("\xD6\xD0\xCE\xC4") << 0;
  QTest::newRow("four-byte sequence") << QByteArray("\xF0\x9F\x98\x80") << 1;
  // A sequence cut short at the end makes the answer 0, even after a complete one.
  QTest::newRow("truncated at the end") << QByteArray("\xE4\xB8\xAD\xE6\x96") << 0;
  QTest::newRow("lone lead byte at the end") << QByteArray("abc\xC3") << 0;
  QTest::newRow("stray continuation byte") << QByteArray("a\x80") << 0;
  QTest::newRow("lead byte followed by ASCII") << QByteArray("\xC3z") << 0;
  // Zero bytes are skipped like ASCII, so the two-byte sequence between them gives 1.
  QTest::newRow("zero bytes count as ASCII") << QByteArray("\0\xC3\xA9\0", 4) << 1;
  // Lead bytes 0xFC and 0xFE are accepted with five and four continuation bytes, as the row names
  // say.
  QTest::newRow("lead 0xFC takes five") << QByteArray("\xFC\x80\x80\x80\x80\x80") << 1;
  QTest::newRow("lead 0xFE takes four") << QByteArray("\xFE\x80\x80\x80\x80") << 1;
}

void TestCodePage::isUtf8() {
  QFETCH(QByteArray, bytes);
  // IsUtf8 takes a pointer and a length, so embedded zero bytes reach it.
  QTEST(IsUtf8(bytes.constData(), bytes.size()), "result");
}

}  // namespace lumvane

// Runs the tests without any application object.
QTEST_APPLESS_MAIN(lumvane::TestCodePage)
#include "TestCodePage.moc"
