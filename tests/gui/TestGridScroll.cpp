// Scrolling the album table: the wheel, the bars' ranges, and which cells
// the scrolled view shows.

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "AlbumTableRig.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// Names start at 1 so that grid row k, under the header row 0, holds "相册 k".
QStringList Names(int count) {
  QStringList names;
  for (int k = 1; k <= count; ++k) names.append(QStringLiteral("相册 %1").arg(k));
  return names;
}

// Sends a purely vertical wheel event at (50, 50), with the delta as the angle delta and no pixel
// delta. It is delivered straight to the view without passing through the event queue, and
// negative values scroll down.
void Wheel(QWidget* view, int delta) {
  QWheelEvent event(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view, &event);
}

}  // namespace

class TestGridScroll : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // With 3 lines per notch, -240 moves 6 rows. Six steps of -40 also add up to -240, so partial
  // steps must accumulate. -240 followed by +120 gives 6 - 3 = 3 rows. A lines-per-notch value of
  // -1 selects page scrolling, and the expected row count of -1 asks for a check of the bar
  // instead.
  void theWheelScrollsLinesOrPages_data() {
    QTest::addColumn<int>("linesPerNotch");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("rowsDown");  // -1: two pages
    QTest::newRow("240 at 3 lines: six lines") << 3 << QList<int>{-240} << 6;
    QTest::newRow("fine steps add up") << 3 << QList<int>{-40, -40, -40, -40, -40, -40} << 6;
    QTest::newRow("back up") << 3 << QList<int>{-240, 120} << 3;
    QTest::newRow("by pages") << -1 << QList<int>{-240} << -1;
  }
  void theWheelScrollsLinesOrPages() {
    QFETCH(int, linesPerNotch);
    QFETCH(QList<int>, deltas);
    QFETCH(int, rowsDown);
    AlbumTableRig rig(Names(100), QSize(700, 400));
    rig.Widget().m_nRowsPerWheelNotch = linesPerNotch;
    // A page is the view's height minus the fixed header rows, in pixels, which is also the unit
    // the vertical bar's value is read in.
    const int page = rig.View()->height() - rig.Widget().Layout().FixedRowsHeight();
    for (int delta : deltas) Wheel(rig.View(), delta);
    if (rowsDown >= 0) {
      // Before any scrolling the top-left scrolled row is 1, the first data row.
      QCOMPARE(rig.Widget().TopLeftScrolledCell().row, 1 + rowsDown);
      // The first row under the header is the new top-left row.
      QCOMPARE(rig.Widget().CellFromPoint(rig.CellCentre(1 + rowsDown, 1)), CCellID(1 + rowsDown, 1));
    } else {
      // Two notches in page mode move the bar by exactly two pages.
      QCOMPARE(rig.Widget().verticalScrollBar()->value(), 2 * page);
    }
  }

  // Forty rows overflow the view; four rows must fit and leave both the bar and the grid's own
  // limit at 0.
  void aTableThatFitsHasNoBar() {
    AlbumTableRig rig(Names(40), QSize(700, 400));
    QVERIFY(rig.Widget().verticalScrollBar()->maximum() > 0);
    rig.table.SetRowCount(4);
    // The bar's range is checked only after UpdateScrollBars has been called on the new row count.
    rig.Widget().UpdateScrollBars();
    QCOMPARE(rig.Widget().verticalScrollBar()->maximum(), 0);
    QCOMPARE(rig.Widget().VerticalScrollLimit(), 0);
  }

  // At the bar's maximum, row 40 must lie wholly inside the view while row 1 is out of it.
  void theEndOfTheRangeShowsTheLastRowWhole() {
    AlbumTableRig rig(Names(40), QSize(700, 400));
    rig.Widget().verticalScrollBar()->setValue(rig.Widget().verticalScrollBar()->maximum());
    QRect last;
    QVERIFY(rig.Widget().CellRect(40, 1, &last));
    QVERIFY(rig.Widget().IsCellInView(40, 1));
    QVERIFY(last.bottom() < rig.View()->height());
    QVERIFY(!rig.Widget().IsCellInView(1, 1));
  }

  // Rows 2 and 3 get zero height, so one line down must land on row 2. Row 4 must then sit
  // directly under the header, with no gap.
  void lineScrollingPassesOverHiddenRows() {
    AlbumTableRig rig(Names(40), QSize(700, 400));
    rig.table.SetRowHeight(2, 0);
    rig.table.SetRowHeight(3, 0);
    rig.Widget().UpdateScrollBars();
    rig.Widget().ScrollLines(Qt::Vertical, 1);
    QCOMPARE(rig.Widget().TopLeftScrolledCell().row, 2);  // rows 2 and 3 take no space
    QCOMPARE(rig.Widget().CellFromPoint(rig.CellCentre(4, 1)), CCellID(4, 1));
    QRect header;
    rig.Widget().CellRect(0, 1, &header);
    QRect fourth;
    rig.Widget().CellRect(4, 1, &fourth);
    QCOMPARE(fourth.top(), header.bottom() + 1);
  }
};

QTEST_MAIN(TestGridScroll)
#include "TestGridScroll.moc"
