// What screen readers and desktop test tools see of the album table.

#include <QAccessible>
#include <QTest>

#include "AlbumTableRig.h"

using namespace lumvane;
using namespace lumvane::tests;

class TestGridAccessible : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void rowsCellsAndTicks() {
    AlbumTableRig rig({"旅行", "毕业照", "家庭"});
    rig.ClickRow(2);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&rig.Widget());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    // Data rows over the four columns that take space; the header names them.
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->columnCount(), 4);
    QCOMPARE(cells->columnDescription(1), QStringLiteral("名称"));
    QAccessibleInterface* name = cells->cellAt(1, 1);
    QCOMPARE(name->text(QAccessible::Name), QStringLiteral("毕业照"));
    QCOMPARE(name->role(), QAccessible::Cell);
    QVERIFY(name->state().selected);
    QVERIFY(name->state().checked);
    QVERIFY(!cells->cellAt(0, 1)->state().checked);
    QCOMPARE(cells->selectedRows(), QList<int>{1});
    // Children run row by row from the header: grid row 2, column 1.
    QCOMPARE(table->indexOfChild(name), 2 * 4 + 1);
    QCOMPARE(table->child(2 * 4 + 1), name);
    QCOMPARE(name->tableCellInterface()->columnHeaderCells().constFirst()->role(), QAccessible::ColumnHeader);
  }

  void ticksMadeThroughTheInterfaceAddUp() {
    AlbumTableRig rig({"旅行", "毕业照", "家庭"});
    QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(&rig.Widget())->tableInterface();
    QVERIFY(cells->selectRow(0));
    QVERIFY(cells->selectRow(2));
    QCOMPARE(rig.TickedRows(), (QList<int>{1, 3}));
    QVERIFY(cells->unselectRow(0));
    QCOMPARE(rig.TickedRows(), QList<int>{3});
    QVERIFY(!cells->selectRow(7));
  }
};

QTEST_MAIN(TestGridAccessible)
#include "TestGridAccessible.moc"
