// A selection dragged past the bottom of the table scrolls it and ticks
// the rows it passes, one after another, while the button is held.

#include <QTest>

#include "AlbumTableRig.h"

using namespace lumvane;
using namespace lumvane::tests;

class TestGridAutoScroll : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void draggingBelowTheTableScrollsAndTicks() {
    QStringList names;
    for (int k = 1; k <= 60; ++k) names.append(QStringLiteral("相册 %1").arg(k));
    AlbumTableRig rig(names, QSize(600, 300));
    const CCellSpan shown = rig.Widget().VisibleSpan();
    QTest::mousePress(rig.View(), Qt::LeftButton, {}, rig.CellCentre(2, 1));
    QTest::mouseMove(rig.View(), rig.CellCentre(3, 1));
    QTest::mouseMove(rig.View(), QPoint(rig.CellCentre(3, 1).x(), rig.View()->height() + 30));
    QTRY_VERIFY_WITH_TIMEOUT(rig.table.GetFocusCell().row > shown.maxRow + 3, 10000);
    QTest::mouseRelease(rig.View(), Qt::LeftButton, {}, QPoint(rig.CellCentre(3, 1).x(), rig.View()->height() + 30));
    const int last = rig.table.GetFocusCell().row;
    QList<int> expected;
    for (int row = 2; row <= last; ++row) expected.append(row);
    QCOMPARE(rig.TickedRows(), expected);
    QVERIFY(rig.Widget().IsCellInView(last, 1));
    QVERIFY(rig.Widget().TopLeftScrolledCell().row > 1);
    // Released: the view stays where it is.
    const int top = rig.Widget().TopLeftScrolledCell().row;
    QTest::qWait(100);
    QCOMPARE(rig.Widget().TopLeftScrolledCell().row, top);
  }
};

QTEST_MAIN(TestGridAutoScroll)
#include "TestGridAutoScroll.moc"
