// The album table under the mouse: clicks tick and untick albums, header
// clicks sort and renumber, dividers resize, and the owner hears of it.

#include <QSignalSpy>
#include <QTest>

#include "AlbumTableRig.h"
#include "grid/GridNotify.h"

using namespace lumvane;
using namespace lumvane::tests;

// Every slot creates a fresh rig over eight albums, so grid rows 1 to 8 are the data rows.
class TestGridMouse : public QObject {
  Q_OBJECT

 private:
  static QStringList Names() { return {"春游", "夏令营", "秋天", "冬雪", "毕业照", "家庭", "旅行", "宠物"}; }

 private Q_SLOTS:
  // Worked case "1 3 s6": the plain click on 3 makes it the anchor, so Shift+6 ticks 3 to 6 and
  // keeps 1. In "2 s6 s4", rows 2 to 6 are ticked with the anchor on 2. Shift on the already
  // ticked row 4 then clears 2 to 4, which leaves 5 and 6.
  void clicksTickRows_data() {
    QTest::addColumn<QString>("clicks");  // data rows; "s" = with Shift
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("a second click unticks") << "2 2" << false << QList<int>{};
    QTest::newRow("three clicks tick three") << "1 4 6" << false << QList<int>{1, 4, 6};
    QTest::newRow("shift ticks the range and keeps the rest") << "1 3 s6" << false << QList<int>{1, 3, 4, 5, 6};
    QTest::newRow("shift on a ticked row unticks from the anchor") << "2 s6 s4" << false << QList<int>{5, 6};
    QTest::newRow("exclusive: only the last row") << "1 3" << true << QList<int>{3};
    QTest::newRow("exclusive: a click on the ticked row clears") << "3 3" << true << QList<int>{};
  }
  void clicksTickRows() {
    QFETCH(QString, clicks);
    QFETCH(bool, exclusive);
    QFETCH(QList<int>, ticked);
    AlbumTableRig rig(Names());
    // The flag is set before the first click, so every click in the case obeys it.
    rig.table.m_bExclusiveClick = exclusive;
    // "s6" splits into shift = true and row 6, and "4" into shift = false and row 4.
    for (const QString& click : clicks.split(u' ')) {
      const bool shift = click.startsWith(u's');
      rig.ClickRow(click.mid(shift ? 1 : 0).toInt(), shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(rig.TickedRows(), ticked);
  }

  // The pointer is never moved over row 4, yet it must be ticked. A drag ticks every row between
  // the press and the current row, and focus ends on the row of the release.
  void dragOverRowsTicksThem() {
    AlbumTableRig rig(Names());
    QTest::mousePress(rig.View(), Qt::LeftButton, {}, rig.CellCentre(2, 1));
    QTest::mouseMove(rig.View(), rig.CellCentre(3, 1));
    QTest::mouseMove(rig.View(), rig.CellCentre(5, 1));
    QTest::mouseRelease(rig.View(), Qt::LeftButton, {}, rig.CellCentre(5, 1));
    QCOMPARE(rig.TickedRows(), (QList<int>{2, 3, 4, 5}));
    QCOMPARE(rig.table.GetFocusCell().row, 5);
  }

  // Rows 1 and 2 are ticked first, and the right click on row 6 must leave both of them alone.
  void rightClickMovesFocusAndKeepsTicks() {
    AlbumTableRig rig(Names());
    rig.ClickRow(1);
    rig.ClickRow(2);
    QTest::mouseClick(rig.View(), Qt::RightButton, {}, rig.CellCentre(6, 2));
    QCOMPARE(rig.table.GetFocusCell(), CCellID(6, 2));
    QCOMPARE(rig.TickedRows(), (QList<int>{1, 2}));
  }

  // The first header click sorts column 1 ascending, and column 0 is rewritten as 0001 to 0003 in
  // the new order. "a" was third in the input and still carries 2 after moving to row 1.
  void headerClicksSortAndRenumber() {
    AlbumTableRig rig({"b", "c", "a"});
    const QStringList numbers{"0001", "0002", "0003"};
    QTest::mouseClick(rig.View(), Qt::LeftButton, {}, rig.CellCentre(0, 1));
    QCOMPARE(rig.Column(1), (QStringList{"a", "b", "c"}));
    QCOMPARE(rig.Column(0), numbers);
    QCOMPARE(rig.table.CellAt(1, 0)->GetData(), qintptr(2));  // the album travels with its row

    // The second click on the same header reverses the order. Row 2 is ticked just before it, to
    // show that the sort drops the tick.
    rig.ClickRow(2);
    QTest::mouseClick(rig.View(), Qt::LeftButton, {}, rig.CellCentre(0, 1));
    QCOMPARE(rig.Column(1), (QStringList{"c", "b", "a"}));
    QCOMPARE(rig.Column(0), numbers);
    QVERIFY(!rig.table.GetSortAscending());
    QCOMPARE(rig.TickedRows(), QList<int>{});  // a sort clears the ticks

    // Column 0 only renumbers: the order stays, and so do the ticks.
    rig.ClickRow(3);
    // A wrong number is planted in column 0, so that the later click on the column 0 header can
    // show that it renumbers.
    rig.table.SetCellText(1, 0, "x");
    QTest::mouseClick(rig.View(), Qt::LeftButton, {}, rig.CellCentre(0, 0));
    QCOMPARE(rig.Column(1), (QStringList{"c", "b", "a"}));
    QCOMPARE(rig.Column(0), numbers);
    QCOMPARE(rig.TickedRows(), QList<int>{3});
    // The header click also leaves the table with no valid focus cell.
    QVERIFY(!rig.table.IsValid(rig.table.GetFocusCell()));
  }

  // A single row click gives one Command and three notifications in order: item changing, item
  // changed, click. The last notification carries the clicked row, 2.
  void releasesNotifyTheOwner() {
    AlbumTableRig rig(Names().mid(0, 3));
    QSignalSpy commands(&rig.Widget(), &GridWidget::Command);
    QSignalSpy notes(&rig.Widget(), &GridWidget::GridNotify);
    rig.ClickRow(2);
    QCOMPARE(commands.count(), 1);
    QList<int> codes;
    for (const QList<QVariant>& note : notes) codes.append(note.at(0).toInt());
    QCOMPARE(codes, (QList<int>{LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK}));
    QCOMPARE(notes.last().at(1).toInt(), 2);

    // Below the last row there is no cell: no command.
    QRect last;
    // The third row is the last one, so a point 20 pixels below it lies outside every cell and the
    // count stays at 1.
    rig.Widget().CellRect(3, 1, &last);
    QTest::mouseClick(rig.View(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
    QCOMPARE(commands.count(), 1);
    // A click on a header cell counts as a command, unlike a click on empty space.
    QTest::mouseClick(rig.View(), Qt::LeftButton, {}, rig.CellCentre(0, 2));
    QCOMPARE(commands.count(), 2);
  }

  // +40 widens the column. -400 drags far past the column's left edge, so the width must stop at
  // one pixel.
  void draggingADividerStopsAtOnePixel_data() {
    QTest::addColumn<int>("moveBy");
    QTest::newRow("wider") << 40;
    QTest::newRow("far past the column's left edge") << -400;
  }
  void draggingADividerStopsAtOnePixel() {
    QFETCH(int, moveBy);
    AlbumTableRig rig(Names());
    QCOMPARE(rig.table.GetColumnWidth(0), 50);
    QRect header;
    rig.Widget().CellRect(0, 0, &header);
    // The point is one pixel inside the header cell's right edge, where the divider is grabbed.
    const QPoint divider(header.right() - 1, header.center().y());
    // The pointer is moved onto the divider before the press, the way a real pointer arrives
    // there.
    QTest::mouseMove(rig.View(), divider);
    QTest::mousePress(rig.View(), Qt::LeftButton, {}, divider);
    // The drag passes through a halfway point before reaching its end.
    QTest::mouseMove(rig.View(), divider + QPoint(moveBy / 2, 0));
    QTest::mouseMove(rig.View(), divider + QPoint(moveBy, 0));
    // The 50-pixel column puts the divider at its left edge + 48. So +40 expects 88, and -400
    // expects max(-352, 1) = 1.
    QTest::mouseRelease(rig.View(), Qt::LeftButton, {}, divider + QPoint(moveBy, 0));
    // The column ends where the pointer let go, but never left of its origin.
    QCOMPARE(rig.table.GetColumnWidth(0), std::max(divider.x() + moveBy - header.left(), 1));
    // Resizing a column must not tick any row.
    QVERIFY(rig.TickedRows().isEmpty());
  }

  // Narrowing column 1 to 60 pixels cuts off the long name, so fitting has something to do.
  void doubleClickingADividerFitsTheColumn() {
    AlbumTableRig rig({"短", "一个相当长的相册名字放不下", "中等长度"});
    rig.table.SetColumnWidth(1, 60);
    QRect header;
    rig.Widget().CellRect(0, 1, &header);
    const QPoint divider(header.right() - 1, header.center().y());
    QTest::mouseMove(rig.View(), divider);
    QTest::mouseDClick(rig.View(), Qt::LeftButton, {}, divider);
    const int fitted = rig.table.GetColumnWidth(1);
    QVERIFY2(fitted > 60, qPrintable(QString::number(fitted)));
    // The longest name now shows whole, with the margins and no more.
    const QFontMetrics metrics(rig.Widget().font());
    const QRect text = rig.Widget().CellTextRect(2, 1);
    QVERIFY(text.width() >= metrics.horizontalAdvance("一个相当长的相册名字放不下"));
    // The fitted width may exceed the name's text advance by at most 2 × 8 + 4 = 20 pixels.
    QVERIFY(fitted <= metrics.horizontalAdvance("一个相当长的相册名字放不下") + 2 * 8 + 4);
    QVERIFY(rig.TickedRows().isEmpty());
  }
};

QTEST_MAIN(TestGridMouse)
#include "TestGridMouse.moc"
