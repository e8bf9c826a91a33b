// A damaged "soft.dat": every field outside its range takes its default on
// load, the rest of the file stays byte for byte, and the repaired file is
// what the program then reads and writes.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SettingsImage.h"
#include "settings/SettingsFile.h"

namespace lumvane {

using namespace tests;

namespace {

constexpr int kKind = 3;  // the Renren records

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSettingsRepair : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void outOfRangeFieldsTakeTheirDefaults_data();
  void outOfRangeFieldsTakeTheirDefaults();
};

void TestSettingsRepair::outOfRangeFieldsTakeTheirDefaults_data() {
  QTest::addColumn<int>("offset");  // of the first field in the image
  QTest::addColumn<int>("width");   // of each field: 1 or 2 bytes
  QTest::addColumn<QList<int>>("written");
  QTest::addColumn<QList<int>>("loaded");

  const int sizes = ParamsAt(kKind);  // minSizeK, maxSizeK
  QTest::newRow("minimum above maximum: no size limits") << sizes << 2 << QList<int>{600, 500} << QList<int>{0, 0};
  QTest::newRow("minimum equal to maximum kept") << sizes << 2 << QList<int>{500, 500} << QList<int>{500, 500};
  QTest::newRow("no maximum: any minimum kept") << sizes << 2 << QList<int>{65535, 0} << QList<int>{65535, 0};
  QTest::newRow("maximum alone kept") << sizes << 2 << QList<int>{0, 1} << QList<int>{0, 1};
  const int sources = RuleAt(kKind) + 482;  // nameSource, folderSource
  QTest::newRow("unknown name source") << sources << 1 << QList<int>{3, 1} << QList<int>{0, 1};
  QTest::newRow("unknown folder source") << sources << 1 << QList<int>{2, 2} << QList<int>{2, 0};
  QTest::newRow("both unknown") << sources << 1 << QList<int>{255, 255} << QList<int>{0, 0};
  QTest::newRow("sources in range kept") << sources << 1 << QList<int>{2, 1} << QList<int>{2, 1};
}

void TestSettingsRepair::outOfRangeFieldsTakeTheirDefaults() {
  QFETCH(int, offset);
  QFETCH(int, width);
  QFETCH(QList<int>, written);
  QFETCH(QList<int>, loaded);
  const auto put = [&](QByteArray& image, const QList<int>& values) {
    for (int i = 0; i < values.size(); ++i) {
      if (width == 2) {
        PutU16(image, offset + i * 2, quint16(values[i]));
      } else {
        image[offset + i] = char(values[i]);
      }
    }
  };
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QByteArray image = FirstRunImage();
  put(image, written);
  {
    QFile file(dir.filePath(QStringLiteral("soft.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(image), image.size());
  }

  SettingsBlock block;
  LoadSettingsFile(folder, block);
  QByteArray expected = image;
  put(expected, loaded);
  QCOMPARE(block.Bytes(), expected);
  QCOMPARE(ReadAll(dir.filePath(QStringLiteral("soft.dat"))), expected);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSettingsRepair)
#include "TestSettingsRepair.moc"
