/*
 * Qt Test cases for converting between bit strings and upper-case hex at four bits per digit, and
 * for the format of a random numeric text.
 */
#include <QTest>

#include "text/ConfigText.h"

namespace lumvane {

class TestConfigText : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void bitsToHex_data();
  void bitsToHex();
  void hexToBits_data();
  void hexToBits();
  void randomTextFormat();
};

void TestConfigText::bitsToHex_data() {
  QTest::addColumn<QString>("bits");
  QTest::addColumn<QString>("hex");

  QTest::newRow("two groups") << "00011111"
                              << "1F";
  QTest::newRow("letters upper-cased") << "101011001111"
                                       << "ACF";
  // A last group shorter than four bits is read as it stands: "1111" gives F and the trailing "1"
  // gives 1, so F1.
  QTest::newRow("short last group") << "11111"
                                    << "F1";
  QTest::newRow("empty") << ""
                         << "";
}

void TestConfigText::bitsToHex() {
  QFETCH(QString, bits);
  QTEST(BitsToHex(bits), "hex");
}

void TestConfigText::hexToBits_data() {
  QTest::addColumn<QString>("hex");
  QTest::addColumn<QString>("bits");

  QTest::newRow("padded to four") << "1F"
                                  << "00011111";
  QTest::newRow("lower case") << "ac"
                              << "10101100";
  // A character that is not a hex digit becomes 0000.
  QTest::newRow("not a digit") << "G1"
                               << "00000001";
  QTest::newRow("empty") << ""
                         << "";
}

void TestConfigText::hexToBits() {
  QFETCH(QString, hex);
  QTEST(HexToBits(hex), "bits");
}

void TestConfigText::randomTextFormat() {
  const QString text = RandomText();
  // The text must end in a newline, which is chopped before parsing.
  QVERIFY2(text.endsWith(u'\n'), qPrintable(text));
  const QString number = text.chopped(1);
  // Exactly 16 digits must follow the decimal point.
  QCOMPARE(number.size() - number.indexOf(u'.') - 1, 16);
  bool ok = false;
  const double value = number.toDouble(&ok);
  QVERIFY(ok);
  // The number must parse as a double in 0..1 inclusive.
  QVERIFY(value >= 0.0 && value <= 1.0);
}

}  // namespace lumvane

// Runs the tests without any application object.
QTEST_APPLESS_MAIN(lumvane::TestConfigText)
#include "TestConfigText.moc"
