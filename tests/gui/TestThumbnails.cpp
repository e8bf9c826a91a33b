// The thumbnail view: covers scaled to 113 × 120, six cells a row with the
// cover above "number.name", drawn from the image list.

#include <QPainter>
#include <QTest>

#include "AlbumTableRig.h"
#include "SampleThumbnails.h"
#include "grid/GridPixmapList.h"
#include "grid/Thumbnail.h"
#include "table/ThumbnailLayout.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// Left half red, right half blue.
QImage Halves(int width, int height) {
  // RGB32 image split at width / 2, with the right half getting the rest. For width 3, red covers
  // column 0 and blue covers columns 1 and 2, so odd widths leave no unpainted column.
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, width / 2, height, Qt::red);
  painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
  return image;
}

}  // namespace

class TestThumbnails : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The rows give three aspect ratios, and each must still come out at exactly 113 × 120. The 2 ×
  // 1 row starts from just one red pixel and one blue pixel.
  void coversAreStretchedToTheThumbnailSize_data() {
    QTest::addColumn<QSize>("source");
    QTest::newRow("wide") << QSize(400, 300);
    QTest::newRow("tall") << QSize(60, 900);
    QTest::newRow("tiny") << QSize(2, 1);
  }
  void coversAreStretchedToTheThumbnailSize() {
    QFETCH(QSize, source);
    const QImage thumbnail = MakeThumbnail(Halves(source.width(), source.height()), 113, 120);
    QCOMPARE(thumbnail.size(), QSize(113, 120));
    // The whole picture, not a crop: each half keeps its half.
    QCOMPARE(QColor(thumbnail.pixel(5, 60)), QColor(Qt::red));
    // Sample points sit far from the seam at column 56 of 113, so smoothing at the seam cannot
    // blend them. Column 107 must be blue, and column 5 red.
    QCOMPARE(QColor(thumbnail.pixel(107, 60)), QColor(Qt::blue));
    // A near-top pixel is checked as well. If the tall 60 × 900 source were fitted inside the cell
    // instead of stretched, this pixel would lie in a margin.
    QCOMPARE(QColor(thumbnail.pixel(5, 2)), QColor(Qt::red));
  }

  // A null source gives a null thumbnail, and `Add` refuses it with -1 without using up an index.
  // The first real image then gets index 0, and asking for index 1 yields nullopt.
  void nothingToScaleGivesNoPicture() {
    QVERIFY(MakeThumbnail(QImage(), 113, 120).isNull());
    GridPixmapList images(QSize(113, 120));
    QCOMPARE(images.Add(QImage()), -1);
    QCOMPARE(images.Add(Halves(40, 40)), 0);
    QCOMPARE(images.ImageSize(0), std::optional<QSize>(QSize(113, 120)));
    QCOMPARE(images.ImageSize(1), std::nullopt);
  }

  // At six per row, 14 albums fill 6 + 6 + 2 cells, which makes 3 rows and no fixed header row.
  void fourteenAlbumsMakeRowsOfSixSixAndTwo() {
    AlbumTableRig rig({}, QSize(820, 600));
    GridPixmapList images(QSize(kThumbnailWidth, kThumbnailHeight));
    rig.Widget().SetImageList(&images);
    ShowSampleThumbnails(rig.table, images, 14);
    const QStringList names = SampleAlbumNames(14);
    QCOMPARE(names.size(), 14);
    QCOMPARE(rig.table.GetRowCount(), 3);
    QCOMPARE(rig.table.GetFixedRowCount(), 0);
    // Walks all 18 cells of the 3 × 6 grid. Indices 14 to 17 are the empty tail of the last row.
    // Index 13 maps to row 2, column 1.
    for (int index = 0; index < 18; ++index) {
      const int row = index / 6;
      const int col = index % 6;
      // For example, index 0 must read "1." followed by names[0].
      const QString expected = index < 14 ? QString::number(index + 1) + u'.' + names[index] : QString();
      QCOMPARE(rig.table.GetCellText(row, col), expected);
    }
    QCOMPARE(images.Count(), 14);

    // Cover 8 is drawn at the top-left of its cell's inner area, its text below it.
    const QImage shot = rig.Grab();
    QRect cell;
    // Cell (1, 1) is index 1 × 6 + 1 = 7, so it holds image 7, which is the eighth cover.
    QVERIFY(rig.Widget().CellRect(1, 1, &cell));
    const QImage cover = images.Pixmap(7)->toImage();
    // The same 8-pixel inset appears in the row-height rule checked in the next test.
    const QPoint inside = cell.topLeft() + QPoint(8, 8);
    // All three points lie within the 113 × 120 cover, so each screenshot pixel must equal the
    // cover's pixel at the same offset.
    for (QPoint at : {QPoint(10, 10), QPoint(100, 30), QPoint(56, 110)}) {
      QCOMPARE(QColor(shot.pixel(inside + at)), QColor(cover.pixel(at)));
    }
    const QRect text = rig.Widget().CellTextRect(1, 1);
    // The text rectangle starts below the cover's bottom edge and stays inside the cell.
    QVERIFY(text.top() > inside.y() + kThumbnailHeight);
    QVERIFY(text.bottom() <= cell.bottom());
  }

  void anAlbumWithoutACoverGetsATextCell() {
    AlbumTableRig rig;
    GridPixmapList images(QSize(kThumbnailWidth, kThumbnailHeight));
    rig.Widget().SetImageList(&images);
    PrepareThumbnailTable(rig.table);
    // `Add` returns the cover's new index (0 here), and that index is what the cell stores.
    QVERIFY(ShowThumbnailCell(rig.table, 0, "有封面", images.Add(Halves(400, 300))));
    // An image index of -1 still makes a cell, one that has text but no picture.
    QVERIFY(ShowThumbnailCell(rig.table, 1, "无封面", -1));
    QCOMPARE(rig.table.CellAt(0, 1)->GetImage(), -1);
    // Item 1 is labelled "2.": the shown number is the item index plus one, and the item index is
    // also kept as the cell's data.
    QCOMPARE(rig.table.GetCellText(0, 1), QStringLiteral("2.无封面"));
    QCOMPARE(rig.table.CellAt(0, 1)->GetData(), qintptr(1));
    // The row is high enough for the cover and its text from the start.
    QVERIFY(rig.table.GetRowHeight(0) >= kThumbnailHeight + 2 * 8 + QFontMetrics(rig.Widget().font()).height());
  }
};

// QTEST_MAIN creates the QApplication that the widgets and QPainter need.
QTEST_MAIN(TestThumbnails)
#include "TestThumbnails.moc"
