// The album table under the keyboard: navigation moves one tick, Ctrl+A
// ticks everything, Ctrl+C copies the ticked rows as tab-separated text.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "AlbumTableRig.h"

using namespace lumvane;
using namespace lumvane::tests;

// Each slot builds its own AlbumTableRig, so ticks, focus and scroll position from one case never
// carry into the next.
class TestGridKeys : public QObject {
  Q_OBJECT

 private:
  // Names are numbered from 1, so grid row k holds "相册 k" and row 0 stays the header.
  static QStringList Names(int count) {
    QStringList names;
    for (int k = 1; k <= count; ++k) names.append(QStringLiteral("相册 %1").arg(k));
    return names;
  }

 private Q_SLOTS:
  // Every case starts with rows 2, 3 and 5 ticked by plain clicks, so focus and the Shift anchor
  // sit on row 5. Down therefore lands on 6 and Up on 4. Shift+Down ticks 5 to 6, End keeps row 5,
  // and Ctrl+End reaches 40, the last of the 40 rows.
  void keysMoveASingleTick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("focusRow");
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QList<int>{6} << 6;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QList<int>{4} << 4;
    QTest::newRow("shift+down: from the anchor")
        << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QList<int>{5, 6} << 6;
    QTest::newRow("end: last column, same row") << int(Qt::Key_End) << 0 << QList<int>{5} << 5;
    QTest::newRow("ctrl+end: last row") << int(Qt::Key_End) << int(Qt::ControlModifier) << QList<int>{40} << 40;
    QTest::newRow("ctrl+home: first row") << int(Qt::Key_Home) << int(Qt::ControlModifier) << QList<int>{1} << 1;
    // A focus row of -1 with an empty list means the expected row is only known after the key,
    // from how far the view scrolled.
    QTest::newRow("page down: as far as the view moved") << int(Qt::Key_PageDown) << 0 << QList<int>{} << -1;
  }
  void keysMoveASingleTick() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, ticked);
    QFETCH(int, focusRow);
    // Forty rows at 700×400 need a scroll bar, so Page Down and Ctrl+End have to move the view.
    AlbumTableRig rig(Names(40), QSize(700, 400));
    rig.ClickRow(2);
    rig.ClickRow(3);
    rig.ClickRow(5);
    const int topBefore = rig.Widget().TopLeftScrolledCell().row;
    QTest::keyClick(&rig.Widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // For Page Down, focus moves by as many rows as the top row moved. For example, a top row
    // going from 1 to 9 expects focus on 5 + 9 - 1 = 13 and that single row ticked.
    if (focusRow < 0) {
      focusRow = 5 + rig.Widget().TopLeftScrolledCell().row - topBefore;
      // The page must carry focus past the row an arrow key would reach.
      QVERIFY(focusRow > 6);
      ticked = {focusRow};
    }
    QCOMPARE(rig.TickedRows(), ticked);
    QCOMPARE(rig.table.GetFocusCell().row, focusRow);
    // Whatever the key, the new focus cell has to end up on screen.
    QVERIFY(rig.Widget().IsCellInView(focusRow, rig.table.GetFocusCell().col));
  }

  // With no click there is no focus cell, so Down has nothing to move from.
  void withoutAFocusCellArrowsDoNothing() {
    AlbumTableRig rig(Names(5));
    QTest::keyClick(&rig.Widget(), Qt::Key_Down);
    QVERIFY(rig.TickedRows().isEmpty());
    QVERIFY(!rig.table.IsValid(rig.table.GetFocusCell()));
  }

  void ctrlATicksEveryRow() {
    AlbumTableRig rig(Names(30));
    QTest::keyClick(&rig.Widget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(rig.TickedRows().size(), 30);
  }

  // Rows are joined by \r\n with none after the last. Each row has five tab-separated fields, so
  // an unticked row between ticked ones is four bare tabs.
  void ctrlCCopiesTheTickedRows() {
    // "𠀀" and "😀" have no code in code page 936: the copy keeps them all the same.
    AlbumTableRig rig({"旅行𠀀", "跳过", "毕业照😀"});
    rig.ClickRow(1);
    rig.ClickRow(3);
    QTest::keyClick(&rig.Widget(), Qt::Key_C, Qt::ControlModifier);
    // The row between two ticked ones gives empty fields; the two hidden
    // columns give nothing.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("0001\t旅行𠀀\t  10\t\t\r\n\t\t\t\t\r\n0003\t毕业照😀\t  12\t\t"));
  }
};

QTEST_MAIN(TestGridKeys)
#include "TestGridKeys.moc"
