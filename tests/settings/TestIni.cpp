/*
 * Tests CIni, a reader of INI files, against raw bytes that the IniFile helper writes to a
 * temporary folder. Table-driven rows feed GetString UTF-8 with and without a byte-order mark,
 * GBK, and UTF-16LE with a mark, along with case-insensitive names, first-match rules for
 * duplicates, trimming of blanks and quotes, and comment lines. GetNumber rows cover unsigned
 * 32-bit parsing, including wrap on a minus sign and saturation on overflow. Two further tests
 * check that a missing file gives defaults and that Entries lists one section's pairs in file
 * order.
 */
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "settings/Ini.h"

namespace lumvane {

namespace {

// Gives the GBK bytes of the text: a file with no byte-order mark whose Chinese text is not UTF-8.
QByteArray Gbk(const QString& text) { return QStringEncoder("GBK").encode(text); }

// The FF FE little-endian mark is put in front by hand, ahead of the encoded units.
QByteArray Utf16LeWithBom(const QString& text) {
  const QByteArray units = QStringEncoder(QStringEncoder::Utf16LE).encode(text);
  return QByteArray("\xFF\xFE") + units;
}

// An INI file in a temporary folder, gone with the object.
class IniFile {
 public:
  // The bytes are written once, on construction. If the open fails nothing is reported, and the
  // test then sees a missing file.
  explicit IniFile(const QByteArray& bytes) {
    QFile file(Path());
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  // The fixed name sits inside a folder owned by this object, so each IniFile has its own file,
  // and it is removed together with dir_.
  QString Path() const { return dir_.filePath(QStringLiteral("test.ini")); }

 private:
  QTemporaryDir dir_;
};

}  // namespace

class TestIni : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void getString_data();
  void getString();
  void getNumber_data();
  void getNumber();
  void missingFile();
  void entriesInFileOrder();
};

void TestIni::getString_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");

  // The sentinel tells "not found" apart from an empty value; see the row where "k=" reads as "".
  const QString d = QStringLiteral("<default>");
  QTest::newRow("UTF-8") << QByteArray("[QQ空间]\nV2编码=UTF8\n") << "QQ空间"
                         << "V2编码"
                         << "UTF8";
  QTest::newRow("UTF-8 with BOM, CRLF") << QByteArray("\xEF\xBB\xBF[QQ空间]\r\nV2编码=AUTO\r\n") << "QQ空间"
                                        << "V2编码"
                                        << "AUTO";
  QTest::newRow("GBK") << Gbk(QStringLiteral("[淘宝]\r\n图片名中是否有价格=有\r\n")) << "淘宝"
                       << "图片名中是否有价格"
                       << "有";
  QTest::newRow("UTF-16 with BOM") << Utf16LeWithBom(QStringLiteral("[淘宝]\r\n价格增减=-3\r\n")) << "淘宝"
                                   << "价格增减"
                                   << "-3";
  // Both the section and the key are looked up without regard to case.
  QTest::newRow("names in any case") << QByteArray("[Instagram]\nMode=2\n") << "INSTAGRAM"
                                     << "mODE"
                                     << "2";
  QTest::newRow("missing key") << QByteArray("[s]\nk=1\n") << "s"
                               << "other" << d;
  QTest::newRow("missing section") << QByteArray("[s]\nk=1\n") << "t"
                                   << "k" << d;
  QTest::newRow("key of another section") << QByteArray("[a]\nk=1\n[b]\nj=2\n") << "b"
                                          << "k" << d;
  // When a section name appears twice in different cases, the first section wins, so k reads 1
  // rather than 2.
  QTest::newRow("first of two sections of a name") << QByteArray("[a]\nk=1\n[A]\nk=2\nj=3\n") << "a"
                                                   << "k"
                                                   << "1";
  QTest::newRow("first of two keys") << QByteArray("[a]\nk=1\nK=2\n") << "a"
                                     << "k"
                                     << "1";
  // Blanks are trimmed around the bracketed name, the key and the value, while inner blanks stay:
  // "  a b  " becomes "a b".
  QTest::newRow("blanks around name and value") << QByteArray("[ s ]\n  k  =  a b  \n") << "s"
                                                << "k"
                                                << "a b";
  // After trimming, one matching pair of quotes is removed and the blanks inside it survive: "\" a
  // b \"" becomes " a b ".
  QTest::newRow("double quotes") << QByteArray("[s]\nk=\" a b \"\n") << "s"
                                 << "k"
                                 << " a b ";
  QTest::newRow("single quotes") << QByteArray("[s]\nk='x'\n") << "s"
                                 << "k"
                                 << "x";
  // Quotes are removed only as a matching pair; a mixed pair or a single quote character stays
  // part of the value.
  QTest::newRow("unmatched quotes stay") << QByteArray("[s]\nk=\"x'\n") << "s"
                                         << "k"
                                         << "\"x'";
  QTest::newRow("lone quote stays") << QByteArray("[s]\nk=\"\n") << "s"
                                    << "k"
                                    << "\"";
  // Only the first '=' splits key from value, so the rest of the line, '=' included, is the value.
  QTest::newRow("equals sign in the value") << QByteArray("[s]\nk=a=b\n") << "s"
                                            << "k"
                                            << "a=b";
  QTest::newRow("empty value is not the default") << QByteArray("[s]\nk=\n") << "s"
                                                  << "k"
                                                  << "";
  // A line starting with ';' is a comment, so the key is not found.
  QTest::newRow("comment line") << QByteArray("[s]\n;k=1\n") << "s"
                                << "k" << d;
  // A key before the first section header belongs to no section and is not found under [s].
  QTest::newRow("key before any section") << QByteArray("k=1\n[s]\n") << "s"
                                          << "k" << d;
  QTest::newRow("no newline at the end") << QByteArray("[s]\nk=v") << "s"
                                         << "k"
                                         << "v";
}

void TestIni::getString() {
  QFETCH(QByteArray, file);
  QFETCH(QString, section);
  QFETCH(QString, key);
  const IniFile ini(file);
  // Each row gets a fresh CIni. The third argument is returned only when the section or key is
  // missing.
  QTEST(CIni(ini.Path()).GetString(section, key, QStringLiteral("<default>")), "value");
}

void TestIni::getNumber_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<quint32>("number");

  // The default of 77 is returned only for an empty or missing value. Text that is not a number
  // gives 0, and digits followed by text give their leading number.
  QTest::newRow("number") << QByteArray("[s]\nn=12\n") << quint32(12);
  QTest::newRow("leading zeros") << QByteArray("[s]\nn=007\n") << quint32(7);
  QTest::newRow("empty value gives the default") << QByteArray("[s]\nn=\n") << quint32(77);
  QTest::newRow("missing key gives the default") << QByteArray("[s]\nm=1\n") << quint32(77);
  QTest::newRow("not a number") << QByteArray("[s]\nn=abc\n") << quint32(0);
  QTest::newRow("digits then text") << QByteArray("[s]\nn=12abc\n") << quint32(12);
  QTest::newRow("plus sign") << QByteArray("[s]\nn=+7\n") << quint32(7);
  // "-1" wraps to 4294967295. Anything past 4294967295, including the huge negative number,
  // saturates at that value instead of wrapping.
  QTest::newRow("minus sign wraps") << QByteArray("[s]\nn=-1\n") << quint32(4294967295u);
  QTest::newRow("largest") << QByteArray("[s]\nn=4294967295\n") << quint32(4294967295u);
  QTest::newRow("too large") << QByteArray("[s]\nn=4294967296\n") << quint32(4294967295u);
  QTest::newRow("far too large") << QByteArray("[s]\nn=-99999999999999999999999\n") << quint32(4294967295u);
}

void TestIni::getNumber() {
  QFETCH(QByteArray, file);
  const IniFile ini(file);
  QTEST(CIni(ini.Path()).GetNumber(QStringLiteral("s"), QStringLiteral("n"), 77), "number");
}

// The file is never created. Exists() is false, GetString without a default gives an empty
// QString, GetNumber gives its default of 5, and Entries is empty.
void TestIni::missingFile() {
  const QTemporaryDir dir;
  const CIni ini(dir.filePath(QStringLiteral("none.ini")));
  QVERIFY(!ini.Exists());
  QCOMPARE(ini.GetString(QStringLiteral("s"), QStringLiteral("k")), QString());
  QCOMPARE(ini.GetNumber(QStringLiteral("s"), QStringLiteral("k"), 5), 5u);
  QVERIFY(ini.Entries(QStringLiteral("s")).isEmpty());
}

// Entries matches "HOSTS" against [hosts] without regard to case. It returns the pairs in file
// order with blanks around '=' trimmed and stops at the next section, so x=1 is not included.
void TestIni::entriesInFileOrder() {
  const IniFile file(QByteArray("[hosts]\nphoto=p.example\nmain = m.example\n[other]\nx=1\n"));
  const CIni ini(file.Path());
  QVERIFY(ini.Exists());
  const QList<QPair<QString, QString>> expected{{"photo", "p.example"}, {"main", "m.example"}};
  QCOMPARE(ini.Entries(QStringLiteral("HOSTS")), expected);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestIni)
#include "TestIni.moc"
