// The splash's shape: the region BitmapToRegion cuts out of a picture, and
// the program's own splash picture.

#include <QTest>

#include "splash/BitmapToRegion.h"
#include "splash/SplashPicture.h"

namespace lumvane {

class TestSplashRegion : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void region_data();
  void region();
  void toleranceWidensTheCutColour();
  void nullPictureHasNoShape();
  void splashPictureIsShaped();
};

namespace {

constexpr QRgb kCut = qRgb(212, 120, 120);

// Rows of '.' (the cut colour) and other characters (colours of their own).
QImage Picture(const QStringList& rows) {
  QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QChar c = rows[y][x];
      image.setPixel(x, y, c == u'.' ? kCut : qRgb(c.unicode() * 7 % 256, 40, 200));
    }
  }
  return image;
}

// The region as rows of '#' (inside) and '.' (outside).
QStringList Rows(const QRegion& region, QSize size) {
  QStringList rows;
  for (int y = 0; y < size.height(); ++y) {
    QString row;
    for (int x = 0; x < size.width(); ++x) row += region.contains(QPoint(x, y)) ? u'#' : u'.';
    rows.append(row);
  }
  return rows;
}

}  // namespace

void TestSplashRegion::region_data() {
  QTest::addColumn<QStringList>("picture");
  QTest::addColumn<QStringList>("shape");
  QTest::newRow("opaque inner part between wide cut edges")
      << QStringList{"..ab..", "..cd..", "..ef.."} << QStringList{"..##..", "..##..", "..##.."};
  QTest::newRow("run open at a cut last column takes it")
      << QStringList{"abcde.", "...a..", "a....."} << QStringList{"######", "...#..", "#....."};
  QTest::newRow("run starting in the last column") << QStringList{"....a", "....."} << QStringList{"....#", "....."};
  QTest::newRow("several runs in a row") << QStringList{"a.bb..c.d"} << QStringList{"#.##..#.#"};
  QTest::newRow("a cut pixel inside a run ends it") << QStringList{"aaa.aaa."} << QStringList{"###.####"};
  QTest::newRow("all cut") << QStringList{"...", "..."} << QStringList{"...", "..."};
  QTest::newRow("all opaque") << QStringList{"abc", "def"} << QStringList{"###", "###"};
  QTest::newRow("one pixel") << QStringList{"."} << QStringList{"."};
}

void TestSplashRegion::region() {
  QFETCH(QStringList, picture);
  QFETCH(QStringList, shape);
  const QImage image = Picture(picture);
  QCOMPARE(Rows(BitmapToRegion(image, kCut, 0), image.size()), shape);
}

void TestSplashRegion::toleranceWidensTheCutColour() {
  QImage image(4, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(214, 121, 120));  // within 2, 1, 0 above the cut colour
  image.setPixel(1, 0, qRgb(211, 120, 120));  // below it: kept
  image.setPixel(2, 0, qRgb(215, 120, 120));  // beyond the tolerance: kept
  image.setPixel(3, 0, qRgb(212, 122, 120));  // beyond the tolerance: kept
  QCOMPARE(Rows(BitmapToRegion(image, kCut, qRgb(2, 1, 0)), image.size()), QStringList{".###"});
}

void TestSplashRegion::nullPictureHasNoShape() { QVERIFY(BitmapToRegion(QImage(), kCut, 0).isEmpty()); }

void TestSplashRegion::splashPictureIsShaped() {
  const QImage picture = SplashPicture();
  QCOMPARE(picture.size(), QSize(300, 167));
  const QRegion shape = BitmapToRegion(picture, kSplashTransparent, 0);
  QCOMPARE(shape.boundingRect(), QRect(0, 0, 300, 167));
  // The rounded corners and the space beside the tab are cut away, the body is not.
  for (QPoint cut : {QPoint(0, 166), QPoint(299, 166), QPoint(299, 0), QPoint(200, 5), QPoint(299, 15)}) {
    QVERIFY2(!shape.contains(cut), qPrintable(QStringLiteral("%1,%2").arg(cut.x()).arg(cut.y())));
  }
  for (QPoint kept : {QPoint(150, 100), QPoint(40, 5), QPoint(2, 90), QPoint(297, 90)}) {
    QVERIFY2(shape.contains(kept), qPrintable(QStringLiteral("%1,%2").arg(kept.x()).arg(kept.y())));
  }
  // The same picture as a resource, for code that loads it as a file.
  const QImage resource(QStringLiteral(":/splash.png"));
  QCOMPARE(resource.size(), picture.size());
  QCOMPARE(BitmapToRegion(resource, kSplashTransparent, 0), shape);
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestSplashRegion)
#include "TestSplashRegion.moc"
