/*
 * Qt Test cases for sorting the grid's rows. They cover sorting one column by text in either
 * direction, moving whole rows, leaving equal keys in place, the header-click cycle, refusing
 * empty or out-of-range ranges, and staying near n log n against an adversarial comparator. The
 * album fixture puts each row's index in column 0's item data and a four-digit number in its text,
 * so every check can tie a moved row back to its source name. The adversary is driven through a
 * capturing lambda passed as the compare function.
 */
#include <QTest>
#include <vector>

#include "TableFixture.h"
#include "table/GridCellBase.h"

namespace lumvane {

namespace {

// McIlroy's adversary: decides the order of the items (item data) only as
// the sort asks, always so that the sort's pivot guess is as bad as can be.
// It drives any plain quicksort to n² comparisons.
class QuicksortAdversary {
 public:
  // Every item starts as gas_, which equals the item count, so it compares above every solid value
  // 0..items-1 handed out later.
  explicit QuicksortAdversary(int items) : value_(static_cast<size_t>(items), items), gas_(items) {}

  // If both items are still undecided, the one that was the candidate is frozen with the next
  // solid value, and whichever item is still undecided becomes the new candidate. For example, a
  // first call on items 0 and 1 freezes item 1 at 0 and makes 0 the candidate, returning items -
  // 0.
  int Compare(const CGridCellBase* a, const CGridCellBase* b) {
    ++comparisons;
    const auto x = static_cast<size_t>(a->GetData());
    const auto y = static_cast<size_t>(b->GetData());
    if (value_[x] == gas_ && value_[y] == gas_) {
      value_[x == candidate_ ? x : y] = solid_++;
    }
    if (value_[x] == gas_) {
      candidate_ = x;
    } else if (value_[y] == gas_) {
      candidate_ = y;
    }
    // Gas minus solid is positive and solid values are distinct, so distinct items never compare
    // equal and every answer agrees with the values fixed at the end.
    return value_[x] - value_[y];
  }
  // Items never frozen keep gas, the largest value, so the order check below still holds for them.
  int Value(qintptr item) const { return value_[static_cast<size_t>(item)]; }

  qint64 comparisons = 0;

 private:
  std::vector<int> value_;
  int gas_;
  int solid_ = 0;
  // SIZE_MAX means no candidate yet, so the first compare of two undecided items freezes the
  // second one.
  size_t candidate_ = SIZE_MAX;
};

// Builds the expected column-0 texts 0001..count in the fixture's four-digit form.
QStringList Numbers(int count) {
  QStringList numbers;
  for (int k = 1; k <= count; ++k) {
    numbers << QString::asprintf("%04d", k);
  }
  return numbers;
}

}  // namespace

class TestGridSort : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sortOnColumn_data();
  void sortOnColumn();
  void equalKeysSwapNothing_data();
  void equalKeysSwapNothing();
  void headerClicks_data();
  void headerClicks();
  void nothingToSort_data();
  void nothingToSort();
  void unluckyOrderStaysNLogN();
};

void TestGridSort::sortOnColumn_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<bool>("ascending");
  QTest::addColumn<QStringList>("sorted");
  QTest::newRow("ascending") << QStringList{"c", "a", "d", "b"} << true << QStringList{"a", "b", "c", "d"};
  QTest::newRow("descending") << QStringList{"c", "a", "d", "b"} << false << QStringList{"d", "c", "b", "a"};
  // Texts compare by code unit, so every upper-case letter here sorts before every lower-case one.
  QTest::newRow("upper case first") << QStringList{"a", "B", "b", "A"} << true << QStringList{"A", "B", "a", "b"};
  QTest::newRow("numbers of four digits")
      << QStringList{"0010", "0002", "0100", "0001"} << true << QStringList{"0001", "0002", "0010", "0100"};
  // Numbers as text compare character by character: "10" < "100" < "9".
  QTest::newRow("numbers as text") << QStringList{"10", "9", "100"} << true << QStringList{"10", "100", "9"};
  QTest::newRow("code units, not code points")
      << QStringList{"\uFF21", "\U0001F600"} << true << QStringList{"\U0001F600", "\uFF21"};
  // A text that is a prefix of another sorts before it.
  QTest::newRow("prefix first") << QStringList{"相册二", "相册"} << true << QStringList{"相册", "相册二"};
}

void TestGridSort::sortOnColumn() {
  QFETCH(QStringList, names);
  QFETCH(bool, ascending);
  QFETCH(QStringList, sorted);
  auto grid = tests::MakeAlbumTable(names);
  grid->SortOnColumn(1, ascending);
  QCOMPARE(grid->GetSortColumn(), 1);
  QCOMPARE(grid->GetSortAscending(), ascending);
  // mid(1) drops the header row's text.
  QCOMPARE(tests::ColumnTexts(*grid, 1).mid(1), sorted);
  // Whole rows move: every row still carries its album's index and number.
  for (int row = 1; row < grid->GetRowCount(); ++row) {
    // Column 0's item data is the album's index into names, so each row must still pair its number
    // and name.
    const qintptr album = grid->CellAt(row, 0)->GetData();
    QCOMPARE(grid->GetCellText(row, 1), names[album]);
    QCOMPARE(grid->GetCellText(row, 0), QString::asprintf("%04d", int(album) + 1));
  }
}

void TestGridSort::equalKeysSwapNothing_data() {
  QTest::addColumn<bool>("ascending");
  QTest::newRow("ascending") << true;
  QTest::newRow("descending") << false;
}

void TestGridSort::equalKeysSwapNothing() {
  QFETCH(bool, ascending);
  // Nine equal names: both directions must leave item data 0..8 in place, so no row moves.
  auto grid = tests::MakeAlbumTable(QStringList(9, "same"));
  grid->SortOnColumn(1, ascending);
  QCOMPARE(tests::RowData(*grid), (QList<qintptr>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestGridSort::headerClicks_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<int>("sortColumn");
  QTest::addColumn<bool>("ascending");
  QTest::addColumn<bool>("ticksKept");
  // A click on column 0 leaves the order, sort column (-1) and tick alone and only renumbers
  // column 0.
  QTest::newRow("column 0 renumbers only") << QList<int>{0} << QStringList{"b", "c", "a"} << -1 << true << true;
  QTest::newRow("column 1 sorts ascending") << QList<int>{1} << QStringList{"a", "b", "c"} << 1 << true << false;
  // A second click on the same column flips to descending.
  QTest::newRow("column 1 twice sorts descending")
      << QList<int>{1, 1} << QStringList{"c", "b", "a"} << 1 << false << false;
  // Switching to column 2 starts ascending again; counts 3, 1, 2 for b, c, a give the order c, a,
  // b.
  QTest::newRow("another column starts ascending")
      << QList<int>{1, 1, 2} << QStringList{"c", "a", "b"} << 2 << true << false;
}

void TestGridSort::headerClicks() {
  QFETCH(QList<int>, clicks);
  QFETCH(QStringList, names);
  QFETCH(int, sortColumn);
  QFETCH(bool, ascending);
  QFETCH(bool, ticksKept);
  auto grid = tests::MakeAlbumTable({"b", "c", "a"});
  const QStringList counts{"3", "1", "2"};
  for (int row = 1; row <= 3; ++row) {
    grid->SetCellText(row, 2, counts[row - 1]);
  }
  // Numbers out of step with the rows, as after a sort of another table.
  grid->SetCellText(1, 0, "0009");
  grid->SetAnchorCell(CCellID(2, 0));
  // Ticks row 2; a real sort drops the tick, while a column-0 click keeps it.
  grid->SelectRowSpan(true, CCellID(2, 0));

  for (const int col : clicks) {
    grid->OnHeaderClick(CCellID(0, col));
  }
  QCOMPARE(tests::ColumnTexts(*grid, 1).mid(1), names);
  // Every case expects 0001..0003, so each header click rewrites column 0, the row set to 0009
  // included.
  QCOMPARE(tests::ColumnTexts(*grid, 0).mid(1), Numbers(3));
  QCOMPARE(grid->GetSortColumn(), sortColumn);
  QCOMPARE(grid->GetSortAscending(), ascending);
  QCOMPARE(tests::TickedRows(*grid), ticksKept ? QList<int>{2} : QList<int>());
  const QStringList original{"b", "c", "a"};
  for (int row = 1; row <= 3; ++row) {
    // Item data still maps each row to its original name, so rows moved whole.
    QCOMPARE(original[grid->CellAt(row, 0)->GetData()], grid->GetCellText(row, 1));
  }
}

void TestGridSort::nothingToSort_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("low");
  QTest::addColumn<int>("high");
  // Each row pairs a bad column or row range with a false return and unmoved rows.
  QTest::newRow("column past the end") << 6 << 1 << -1;
  QTest::newRow("negative column") << -1 << 1 << -1;
  // A one-row range (3..3) has nothing to sort and also returns false.
  QTest::newRow("one row") << 1 << 3 << 3;
  QTest::newRow("low above high") << 1 << 3 << 2;
  // High 4 is past the last row, 3.
  QTest::newRow("high past the end") << 1 << 1 << 4;
  QTest::newRow("negative low") << 1 << -2 << 2;
}

void TestGridSort::nothingToSort() {
  QFETCH(int, col);
  QFETCH(int, low);
  QFETCH(int, high);
  auto grid = tests::MakeAlbumTable({"c", "b", "a"});
  QVERIFY(!grid->SortRowRange(CompareCellTexts, col, true, 0, low, high));
  // A false return must mean no row moved.
  QCOMPARE(tests::RowData(*grid), (QList<qintptr>{0, 1, 2}));
}

void TestGridSort::unluckyOrderStaysNLogN() {
  const int count = 3000;
  CGridCtrl grid;
  grid.SetColumnCount(1);
  grid.SetRowCount(count);
  for (int row = 0; row < count; ++row) {
    // Item data holds the row index, which the adversary uses to look up each item's value.
    grid.CellAt(row, 0)->SetData(row);
  }
  QuicksortAdversary adversary(count);
  const PFNCELLCOMPARE compare = [&adversary](const CGridCellBase* a, const CGridCellBase* b, qintptr) {
    return adversary.Compare(a, b);
  };
  // Low 0 and high -1 sort through the last row; the check below reads row 0 too, so it is part of
  // the range.
  QVERIFY(grid.SortRowRange(compare, 0, true, 0, 0, -1));
  // Rows must end in the order of the values the adversary fixed, so the sort stays correct under
  // this comparator.
  for (int row = 1; row < count; ++row) {
    QVERIFY(adversary.Value(grid.CellAt(row - 1, 0)->GetData()) <= adversary.Value(grid.CellAt(row, 0)->GetData()));
  }
  // n log2 n is about 35 000 here, a quadratic sort passes 2 000 000.
  QVERIFY2(adversary.comparisons < 20 * 35000, qPrintable(QString::number(adversary.comparisons)));
}

}  // namespace lumvane

// Creates an application object without a GUI and runs each private slot as a test.
QTEST_GUILESS_MAIN(lumvane::TestGridSort)
#include "TestGridSort.moc"
