// "options.ini": the switches that are not in "soft.dat". Saved and read
// back; a missing or damaged file, or a strange value, gives the default.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings/ExtraOptions.h"

namespace lumvane {

class TestExtraOptions : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void savedOptionsReadBack();
  void damagedFilesGiveDefaults_data();
  void damagedFilesGiveDefaults();
};

// The folder starts empty, so the first load has no file and must give the defaults. Saving a
// default ExtraOptions after the flipped one shows that a later save overwrites an earlier file:
// aria2List goes back to false.
void TestExtraOptions::savedOptionsReadBack() {
  QTemporaryDir folder;
  const QString programFolder = folder.path() + u'/';
  const ExtraOptions defaults = LoadExtraOptions(programFolder);
  QCOMPARE(defaults.politeBackOff, true);
  QCOMPARE(defaults.aria2List, false);
  QCOMPARE(defaults.newSinceLastTime, false);
  // Each switch turned from its default.
  const ExtraOptions flipped{false, true, true};
  QVERIFY(SaveExtraOptions(programFolder, flipped));
  const ExtraOptions read = LoadExtraOptions(programFolder);
  QCOMPARE(read.politeBackOff, false);
  QCOMPARE(read.aria2List, true);
  QCOMPARE(read.newSinceLastTime, true);
  QVERIFY(SaveExtraOptions(programFolder, ExtraOptions{}));
  QCOMPARE(LoadExtraOptions(programFolder).aria2List, false);
}

// Each row is written byte for byte as the options file. newSinceLastTime has no column because
// every row expects it false.
void TestExtraOptions::damagedFilesGiveDefaults_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<bool>("politeBackOff");
  QTest::addColumn<bool>("aria2List");
  // The explicit length of 24 keeps the embedded zero bytes; without it the array would end at the
  // first zero. The aria2_list key after the garbage must not be picked up.
  QTest::newRow("binary garbage") << QByteArray(
                                         "\x00\xFF\x13[options\x00"
                                         "aria2_list=1",
                                         24)
                                  << true << false;
  QTest::newRow("values other than 0 and 1")
      << QByteArray("[options]\npolite_back_off=no\naria2_list=yes\n") << true << false;
  // Only "aria2_list = 1" is valid: blanks around the equals sign and a CRLF ending are accepted.
  // The value 2 leaves politeBackOff at its default of true, and the bare key without '=' leaves
  // newSinceLastTime false.
  QTest::newRow("one good key among bad ones")
      << QByteArray("[options]\npolite_back_off=2\naria2_list = 1\r\nnew_since_last_time\n") << true << true;
  QTest::newRow("key in another section") << QByteArray("[other]\naria2_list=1\n") << true << false;
  // The section and the key both match regardless of case, so the 0 is read and politeBackOff
  // becomes false.
  QTest::newRow("section and key in any case") << QByteArray("[OPTIONS]\nPolite_Back_Off=0\n") << false << false;
}

void TestExtraOptions::damagedFilesGiveDefaults() {
  QFETCH(QByteArray, file);
  QTemporaryDir folder;
  const QString programFolder = folder.path() + u'/';
  // The name comes from the same kExtraOptionsFileName the loader uses, so the damaged file is
  // written exactly where it is read.
  QFile ini(programFolder + QString::fromUtf16(kExtraOptionsFileName));
  QVERIFY(ini.open(QIODevice::WriteOnly));
  ini.write(file);
  ini.close();
  const ExtraOptions read = LoadExtraOptions(programFolder);
  QTEST(read.politeBackOff, "politeBackOff");
  QTEST(read.aria2List, "aria2List");
  QCOMPARE(read.newSinceLastTime, false);
}

}  // namespace lumvane

QTEST_APPLESS_MAIN(lumvane::TestExtraOptions)
#include "TestExtraOptions.moc"
