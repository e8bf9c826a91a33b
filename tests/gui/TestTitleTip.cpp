// Title tips show a cut-off name whole, exactly over the cell's text, and
// get out of the way of keys and clicks; drops onto the table are refused.

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

#include "AlbumTableRig.h"
#include "grid/TitleTip.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

const QString kLong = QStringLiteral("二〇一四年夏天和大学同学们一起去云南大理丽江旅行时拍下的照片");

CTitleTip* Tip(GridWidget& grid) { return grid.findChild<CTitleTip*>(); }

}  // namespace

class TestTitleTip : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aCutOffNameShowsWholeOverTheCell() {
    AlbumTableRig rig({"短名", kLong});
    rig.table.SetColumnWidth(1, 160);
    QVERIFY(rig.ShowActive());
    QTest::mouseMove(rig.View(), rig.CellCentre(1, 1));
    QVERIFY(!Tip(rig.Widget())->isVisible());  // it fits: no tip

    QTest::mouseMove(rig.View(), rig.CellCentre(2, 1));
    CTitleTip* tip = Tip(rig.Widget());
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->ShownText(), u' ' + kLong + u' ');
    const QRect text = rig.Widget().CellTextRect(2, 1);
    QCOMPARE(tip->geometry().topLeft(), rig.View()->mapToGlobal(text.topLeft()));
    QCOMPARE(tip->height(), text.height());
    QCOMPARE(tip->width(), QFontMetrics(rig.Widget().font()).horizontalAdvance(tip->ShownText()));
  }

  void keysAndClicksGoThroughTheTip() {
    AlbumTableRig rig({"短名", kLong, "第三"});
    rig.table.SetColumnWidth(1, 160);
    QVERIFY(rig.ShowActive());
    // The pointer arrives from another cell: a move to where it already is is no move.
    QTest::mouseMove(rig.View(), rig.CellCentre(1, 1));
    QTest::mouseMove(rig.View(), rig.CellCentre(2, 1));
    CTitleTip* tip = Tip(rig.Widget());
    QVERIFY(tip->isVisible());
    // A click on the tip ticks the row under it.
    QTest::mouseClick(tip, Qt::LeftButton, {}, tip->mapFromGlobal(rig.View()->mapToGlobal(rig.CellCentre(2, 1))));
    QVERIFY(!tip->isVisible());
    QCOMPARE(rig.TickedRows(), QList<int>{2});

    QTest::mouseMove(rig.View(), rig.CellCentre(1, 1));
    QTest::mouseMove(rig.View(), rig.CellCentre(2, 1));
    QVERIFY(tip->isVisible());
    QTest::keyClick(&rig.Widget(), Qt::Key_Down);
    QVERIFY(!tip->isVisible());
    QCOMPARE(rig.TickedRows(), QList<int>{3});
  }

  void dropsAreRefused() {
    AlbumTableRig rig({"甲"});
    QMimeData data;
    data.setText("外来的文字");
    QDragEnterEvent enter(rig.CellCentre(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(rig.View(), &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(rig.table.GetCellText(1, 1), QStringLiteral("甲"));
  }
};

QTEST_MAIN(TestTitleTip)
#include "TestTitleTip.moc"
