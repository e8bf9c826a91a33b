/*
 * Qt Test cases for the grid control's selection: which cells count as selected, how row spans,
 * anchors and mouse modes extend a selection, how the enable-selection switch hides stored state,
 * where focus may land, and how a single row is selected and revealed. Most cases build an album
 * table through the fixture, with row 0 as its header and six columns, set cell state bits
 * directly, then read back counts, spans or ticked rows. The two local helpers let a test set up
 * or measure a selection without going through the grid's own selection methods.
 */
#include <QPoint>
#include <QTest>

#include "TableFixture.h"
#include "table/GridCellBase.h"

namespace lumvane {

namespace {

// Walks every cell, fixed ones included, and counts those whose state carries the selected bit.
// For example, two ticked rows of the six-column album table give 12.
int SelectedCellCount(const CGridCtrl& grid) {
  int count = 0;
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    for (int col = 0; col < grid.GetColumnCount(); ++col) {
      count += (grid.GetCellState(row, col) & CELL_SELECTED) ? 1 : 0;
    }
  }
  return count;
}

// Ticks each listed row in every column by OR-ing the selected bit, so other state bits such as
// focus are kept. It bypasses the grid's selection logic, so fixed columns get ticked too.
void SelectRows(CGridCtrl& grid, const QList<int>& rows) {
  for (const int row : rows) {
    for (int col = 0; col < grid.GetColumnCount(); ++col) {
      grid.SetCellState(row, col, grid.GetCellState(row, col) | CELL_SELECTED);
    }
  }
}

}  // namespace

class TestGridSelection : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void selectionQueries_data();
  void selectionQueries();
  void keysHoldFullRows_data();
  void keysHoldFullRows();
  void selectRowSpan_data();
  void selectRowSpan();
  void extendSelection_data();
  void extendSelection();
  void disabledSelection();
  void focusStaysOutOfFixedRows();
  void selectRowAndReveal();
};

// Album table with rows 1..6; cells given as (x = column, y = row).
void TestGridSelection::selectionQueries_data() {
  QTest::addColumn<QList<QPoint>>("selected");
  QTest::addColumn<int>("after");
  QTest::addColumn<int>("next");
  QTest::addColumn<CCellSpan>("span");
  // With nothing selected the span takes its empty form (row count, column count, -1, -1): 7 rows
  // including the header, and 6 columns.
  QTest::newRow("nothing selected") << QList<QPoint>() << -1 << -1 << CCellSpan(7, 6, -1, -1);
  QTest::newRow("-1 starts at the first data row") << QList<QPoint>{{3, 1}} << -1 << 1 << CCellSpan(1, 3, 1, 3);
  QTest::newRow("fixed count - 1 starts there too") << QList<QPoint>{{3, 1}} << 0 << 1 << CCellSpan(1, 3, 1, 3);
  // The row given as after is itself excluded: with rows 2 and 4 ticked, NextSelectedRow(2)
  // returns 4, while the span still covers rows 2..4 and columns 0..5.
  QTest::newRow("the row itself is skipped") << QList<QPoint>{{0, 2}, {5, 4}} << 2 << 4 << CCellSpan(2, 0, 4, 5);
  QTest::newRow("a hidden column ticks too") << QList<QPoint>{{5, 6}} << -1 << 6 << CCellSpan(6, 5, 6, 5);
  // The largest int as after must give -1 and not wrap round to the first row.
  QTest::newRow("after far past the end") << QList<QPoint>{{1, 3}} << 2147483647 << -1 << CCellSpan(3, 1, 3, 1);
  QTest::newRow("nothing after the last") << QList<QPoint>{{1, 3}} << 3 << -1 << CCellSpan(3, 1, 3, 1);
  // A ticked header cell widens the span to row 0, but NextSelectedRow only reports data rows.
  QTest::newRow("a selected header cell is not a tick") << QList<QPoint>{{1, 0}} << -1 << -1 << CCellSpan(0, 1, 0, 1);
}

void TestGridSelection::selectionQueries() {
  QFETCH(QList<QPoint>, selected);
  QFETCH(int, after);
  QFETCH(int, next);
  QFETCH(CCellSpan, span);
  auto grid = tests::MakeAlbumTable({"a", "b", "c", "d", "e", "f"});
  for (const QPoint& cell : selected) {
    // Every cell listed in the data exists in the fixture, so setting its state must report
    // success.
    QVERIFY(grid->SetCellState(cell.y(), cell.x(), grid->GetCellState(cell.y(), cell.x()) | CELL_SELECTED));
  }
  QCOMPARE(grid->NextSelectedRow(after), next);
  QCOMPARE(grid->GetSelectedSpan(), span);
}

// Rows that agree in their low 16 bits are still different albums.
void TestGridSelection::keysHoldFullRows_data() {
  QTest::addColumn<int>("low");
  QTest::addColumn<int>("high");
  // Each high row is its low row plus 65536: 1 + 65536 = 65537 and 4464 + 65536 = 70000.
  QTest::newRow("1 and 65537") << 1 << 65537;
  QTest::newRow("4464 and 70000") << 4464 << 70000;
}

void TestGridSelection::keysHoldFullRows() {
  QFETCH(int, low);
  QFETCH(int, high);
  CGridCtrl grid;
  grid.SetColumnCount(2);
  // 70001 rows so that row 70000 exists; with one fixed row, the data rows run from 1 to 70000.
  grid.SetRowCount(70001);
  grid.SetFixedRowCount(1);
  grid.SetCellState(low, 1, CELL_SELECTED);
  grid.SetCellState(high, 1, CELL_SELECTED);
  QCOMPARE(grid.GetSelectedSpan(), CCellSpan(low, 1, high, 1));

  // Unticking only the high row must shrink the span to the low row and leave the low row, which
  // shares its low bits, ticked.
  grid.SetCellState(high, 1, 0);
  QCOMPARE(grid.GetSelectedSpan(), CCellSpan(low, 1, low, 1));

  grid.SetCellState(high, 1, CELL_SELECTED);
  // ClearSelection must clear both rows, so no ticked row remains.
  grid.ClearSelection();
  QCOMPARE(tests::TickedRows(grid), QList<int>());

  // Row mode with exclusive click makes SelectRowAndReveal tick just the given row, here one above
  // 65535.
  grid.SetRowMode(true);
  grid.m_bExclusiveClick = true;
  grid.SelectRowAndReveal(high);
  QCOMPARE(tests::TickedRows(grid), QList<int>({high}));
}

void TestGridSelection::selectRowSpan_data() {
  QTest::addColumn<bool>("exclusive");
  QTest::addColumn<QList<int>>("before");  // selected and kept as the Ctrl-click snapshot
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("clicked");
  QTest::addColumn<bool>("select");
  QTest::addColumn<QList<int>>("ticked");
  // With the anchor on the clicked row the span is that one row, added to the earlier tick on row
  // 1.
  QTest::newRow("a click adds the row") << false << QList<int>{1} << 3 << 3 << true << QList<int>{1, 3};
  QTest::newRow("shift: anchor to row") << false << QList<int>() << 4 << 2 << true << QList<int>{2, 3, 4};
  // Shift from anchor 1 to row 3 ticks rows 1..3 on top of the earlier tick on row 6.
  QTest::newRow("shift keeps earlier ticks") << false << QList<int>{6} << 1 << 3 << true << QList<int>{1, 2, 3, 6};
  // With select false, rows 2..3 are unticked and the earlier rows 1 and 4 stay.
  QTest::newRow("untick a range") << false << QList<int>{1, 2, 3, 4} << 2 << 3 << false << QList<int>{1, 4};
  QTest::newRow("exclusive: only the clicked row") << true << QList<int>{1, 5} << 1 << 3 << true << QList<int>{3};
  // An anchor of -1 gives no span, and the earlier tick on row 2 is dropped as well.
  QTest::newRow("no anchor selects nothing") << false << QList<int>{2} << -1 << 3 << true << QList<int>();
  // A click on header row 0 changes nothing; the earlier tick on row 2 stays.
  QTest::newRow("a header row is no row") << false << QList<int>{2} << 2 << 0 << true << QList<int>{2};
}

void TestGridSelection::selectRowSpan() {
  QFETCH(bool, exclusive);
  QFETCH(QList<int>, before);
  QFETCH(int, anchor);
  QFETCH(int, clicked);
  QFETCH(bool, select);
  QFETCH(QList<int>, ticked);
  auto grid = tests::MakeAlbumTable({"a", "b", "c", "d", "e", "f"});
  grid->m_bExclusiveClick = exclusive;
  SelectRows(*grid, before);
  // Records the setup ticks; the expected results show SelectRowSpan keeping them outside the span
  // unless the click is exclusive.
  grid->SnapshotSelection();
  // Anchor and clicked cells lie in columns 0 and 2, yet whole rows must be ticked.
  grid->SetAnchorCell(CCellID(anchor, 0));
  grid->SelectRowSpan(select, CCellID(clicked, 2));
  QCOMPARE(tests::TickedRows(*grid), ticked);
  // Whole rows or nothing.
  QCOMPARE(SelectedCellCount(*grid), ticked.size() * 6);
}

// A 5 × 4 grid with one fixed row and one fixed column.
void TestGridSelection::extendSelection_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("singleColumn");
  QTest::addColumn<CCellSpan>("span");
  QTest::addColumn<int>("count");
  // With anchor (2,1) and target (3,3), select-all and column modes cover every non-fixed cell:
  // rows 1..4 by columns 1..3, 12 cells.
  QTest::newRow("select all") << int(MOUSE_SELECT_ALL) << false << CCellSpan(1, 1, 4, 3) << 12;
  QTest::newRow("columns") << int(MOUSE_SELECT_COL) << false << CCellSpan(1, 1, 4, 3) << 12;
  // Single-column selection keeps only the target's column 3, rows 1..4, 4 cells.
  QTest::newRow("single column") << int(MOUSE_SELECT_COL) << true << CCellSpan(1, 3, 4, 3) << 4;
  // Row and cell modes both cover rows 2..3 and columns 1..3, 6 cells; row mode starts at column 1
  // because column 0 is fixed.
  QTest::newRow("rows") << int(MOUSE_SELECT_ROW) << false << CCellSpan(2, 1, 3, 3) << 6;
  QTest::newRow("cells") << int(MOUSE_SELECT_CELLS) << false << CCellSpan(2, 1, 3, 3) << 6;
  // A mode that does not select leaves the empty span (5, 4, -1, -1) and no ticked cells.
  QTest::newRow("no selecting mode") << int(MOUSE_SIZING_COL) << false << CCellSpan(5, 4, -1, -1) << 0;
}

void TestGridSelection::extendSelection() {
  QFETCH(int, mode);
  QFETCH(bool, singleColumn);
  QFETCH(CCellSpan, span);
  QFETCH(int, count);
  CGridCtrl grid;
  grid.SetRowCount(5);
  grid.SetColumnCount(4);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  grid.m_bSingleColSelection = singleColumn;
  grid.SetAnchorCell(CCellID(2, 1));
  // The mouse mode is set before ExtendSelection because it decides the shape the selection takes.
  grid.SetMouseMode(static_cast<MouseMode>(mode));
  grid.ExtendSelection(CCellID(3, 3));
  QCOMPARE(grid.GetSelectedSpan(), span);
  QCOMPARE(SelectedCellCount(grid), count);
}

void TestGridSelection::disabledSelection() {
  auto grid = tests::MakeAlbumTable({"a", "b"});
  grid->m_bEnableSelection = false;
  // With selection disabled, SelectAllCells ticks nothing.
  grid->SelectAllCells();
  QCOMPARE(SelectedCellCount(*grid), 0);
  // SetCellState still stores the bit; IsCellSelected hides it while selection is off and reports
  // it again once selection is on.
  grid->SetCellState(1, 1, CELL_SELECTED);
  QVERIFY(!grid->IsCellSelected(1, 1));
  grid->m_bEnableSelection = true;
  QVERIFY(grid->IsCellSelected(1, 1));
}

void TestGridSelection::focusStaysOutOfFixedRows() {
  auto grid = tests::MakeAlbumTable({"a", "b"});
  tests::RecordingObserver observer;
  grid->SetObserver(&observer);
  // Focus asked for in header row 0 lands on data row 1 of the same column. The return value is
  // the previous focus, which is empty here.
  QCOMPARE(grid->SetFocusCell(0, 2), CCellID());
  QCOMPARE(grid->GetFocusCell(), CCellID(1, 2));
  QVERIFY(grid->GetCellState(1, 2) & CELL_FOCUSED);
  QVERIFY(observer.changedCells.contains(CCellID(1, 2)));
  QVERIFY(observer.changedCells.contains(CCellID(0, 2)));  // its header is drawn pressed

  // Passing (-1,-1) clears the focus, returns the old cell and removes its focused bit.
  QCOMPARE(grid->SetFocusCell(-1, -1), CCellID(1, 2));
  QVERIFY(!(grid->GetCellState(1, 2) & CELL_FOCUSED));
}

void TestGridSelection::selectRowAndReveal() {
  auto grid = tests::MakeAlbumTable({"a", "b", "c", "d", "e", "f"});
  tests::RecordingObserver observer;
  grid->SetObserver(&observer);
  // Rows 1..6 get heights 10..60, so the reveal of row 5 reports the sum of rows 1..4, which is
  // 100.
  for (int row = 1; row <= 6; ++row) {
    grid->SetRowHeight(row, 10 * row);
  }
  grid->m_bExclusiveClick = true;  // the search dialog is open
  // Focus and ticks on rows 1 and 2 are set first so the test can see SelectRowAndReveal drop
  // them.
  grid->SetFocusCell(2, 1);
  SelectRows(*grid, {1, 2});
  grid->SelectRowAndReveal(5);
  QCOMPARE(tests::TickedRows(*grid), QList<int>({5}));
  QCOMPARE(grid->GetFocusCell(), CCellID());
  QCOMPARE(observer.reveals, (QList<QPair<int, int>>{{5, 10 + 20 + 30 + 40}}));

  grid->SelectRowAndReveal(-1);  // the select-all box
  // Row -1 ticks every data row in all six columns, 36 cells, and reveals nothing, so the observer
  // still holds one reveal.
  QCOMPARE(tests::TickedRows(*grid), QList<int>({1, 2, 3, 4, 5, 6}));
  QCOMPARE(SelectedCellCount(*grid), 36);
  QCOMPARE(observer.reveals.size(), 1);
}

}  // namespace lumvane

// Creates an application object without a GUI and runs each private slot as a test.
QTEST_GUILESS_MAIN(lumvane::TestGridSelection)
#include "TestGridSelection.moc"
