// What the album table looks like, read off grabbed pictures of the widget.

#include <QTest>

#include "AlbumTableRig.h"
#include "grid/GridColors.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

const QRgb kSelection = qRgb(199, 227, 227);
const QRgb kGridLine = qRgb(192, 192, 192);

// Columns of pixels along row y, from x0 to x1, that have colour `colour`.
QList<int> ColumnsOf(const QImage& image, int y, int x0, int x1, QRgb colour) {
  QList<int> xs;
  for (int x = x0; x <= x1; ++x) {
    if (image.pixel(x, y) == colour) xs.append(x);
  }
  return xs;
}

// Brightness of a pixel, 0 to 255.
int Lightness(const QImage& image, QPoint point) { return QColor(image.pixel(point)).lightness(); }

}  // namespace

class TestGridPaint : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aTickedRowIsOneBandWithoutVerticalLines() {
    AlbumTableRig rig({"甲", "乙", "丙"}, QSize(900, 300));
    rig.ClickRow(2);
    const QImage image = rig.Grab();
    QRect ticked, plain, last;
    rig.Widget().CellRect(2, 0, &ticked);
    rig.Widget().CellRect(3, 0, &plain);
    rig.Widget().CellRect(2, 3, &last);
    // Scanned above the text, within the cells' margin.
    const int right = last.right();
    QCOMPARE(ColumnsOf(image, ticked.top() + 2, 0, right, kSelection).size(), right + 1);
    // The unticked row below keeps a line at the end of each column.
    QCOMPARE(ColumnsOf(image, plain.top() + 2, 0, right, kGridLine).size(), 4);
  }

  void theHeaderAboveTheFocusColumnIsPressed() {
    AlbumTableRig rig({"甲", "乙", "丙"});
    QTest::mouseClick(rig.View(), Qt::LeftButton, {}, rig.CellCentre(2, 2));
    const QImage image = rig.Grab();
    QRect pressed, raised;
    rig.Widget().CellRect(0, 2, &pressed);
    rig.Widget().CellRect(0, 1, &raised);
    // Pressed: dark at the top-left; raised: light there, dark at the bottom-right.
    const QPoint inPressed = pressed.topLeft() + QPoint(4, 0);
    const QPoint inRaised = raised.topLeft() + QPoint(4, 0);
    QVERIFY(Lightness(image, inPressed) < Lightness(image, inRaised));
    QVERIFY(Lightness(image, raised.bottomLeft() + QPoint(4, 0)) < Lightness(image, inRaised));
  }

  void theSortArrowPointsTheWayOfTheSort_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("pointsDown");
    QTest::newRow("ascending") << 1 << false;
    QTest::newRow("descending") << 2 << true;
  }
  void theSortArrowPointsTheWayOfTheSort() {
    QFETCH(int, clicks);
    QFETCH(bool, pointsDown);
    AlbumTableRig rig({"b", "a", "c"});
    for (int k = 0; k < clicks; ++k) QTest::mouseClick(rig.View(), Qt::LeftButton, {}, rig.CellCentre(0, 1));
    const QImage image = rig.Grab();
    QRect header;
    rig.Widget().CellRect(0, 1, &header);
    // Width of the arrow's dark outline on each line of the cell's right part.
    QList<int> widths;
    const QColor face = ToQColor(rig.table.m_cellFixedRow.GetBackColor());
    for (int y = header.top() + 2; y < header.bottom() - 1; ++y) {
      QList<int> dark;
      for (int x = header.right() - 30; x < header.right() - 1; ++x) {
        if (QColor(image.pixel(x, y)).lightness() < face.lightness() - 60) dark.append(x);
      }
      if (!dark.isEmpty()) widths.append(dark.last() - dark.first());
    }
    QVERIFY2(widths.size() > 4, "no arrow");
    // Down: wide at the top, a point at the bottom.
    QCOMPARE(widths.first() > widths.last(), pointsDown);
  }

  void zeroWidthColumnsTakeNoSpace() {
    AlbumTableRig rig({"甲", "乙"});
    rig.table.SetColumnWidth(2, 0);
    rig.Widget().UpdateScrollBars();
    QRect name, note;
    rig.Widget().CellRect(1, 1, &name);
    rig.Widget().CellRect(1, 3, &note);
    QCOMPARE(note.left(), name.right() + 1);
    QCOMPARE(rig.Widget().CellFromPoint(QPoint(name.right() + 5, name.center().y())), CCellID(1, 3));
    // Three shown columns and one more after them: one line each, none doubled.
    const QImage image = rig.Grab();
    QCOMPARE(ColumnsOf(image, name.top() + 2, 0, note.right(), kGridLine),
             (QList<int>{49, name.right(), note.right()}));
  }
};

QTEST_MAIN(TestGridPaint)
#include "TestGridPaint.moc"
