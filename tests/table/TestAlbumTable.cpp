/*
 * Qt Test checks of the album table: how PrepareTable resets a used table, FindInTable's search
 * rules, the CSV line encoding, and how ExportCsv handles files. Judging by the expected CSV,
 * tests::MakeAlbumTable gives a header row, then one data row per name numbered 0001 upward in
 * column 0, with six columns in all.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TableFixture.h"
#include "table/GridCellBase.h"

namespace lumvane {

class TestAlbumTable : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void prepareTable_data();
  void prepareTable();
  void findInTable_data();
  void findInTable();
  void csvBytes_data();
  void csvBytes();
  void exportCsvReplacesTheFile();
  void exportCsvOfHeaderOnlyIsEmpty();
  void exportCsvToUnopenablePath();
};

void TestAlbumTable::prepareTable_data() {
  QTest::addColumn<int>("fixedRows");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("cols");
  QTest::addColumn<bool>("rowMode");
  // Fixed rows, rows, columns and row mode, in the order PrepareTable takes them.
  QTest::newRow("list view") << 1 << 1 << 6 << true;
  QTest::newRow("thumbnail view") << 0 << 0 << 5 << false;
}

void TestAlbumTable::prepareTable() {
  QFETCH(int, fixedRows);
  QFETCH(int, rows);
  QFETCH(int, cols);
  QFETCH(bool, rowMode);
  // A table that was in use: ticks, focus, a sort.
  auto grid = tests::MakeAlbumTable({"b", "a"});
  grid->SortOnColumn(1, true);
  grid->SetFocusCell(1, 1);
  grid->SelectAllCells();
  grid->SnapshotSelection();
  // Clearing a table that has ticks, focus, a sort and a Ctrl-click snapshot must already drop the
  // sort. PrepareTable must then restore every setting checked below.
  grid->ClearGrid();
  QCOMPARE(grid->GetSortColumn(), -1);

  grid->PrepareTable(fixedRows, rows, cols, rowMode);
  QCOMPARE(grid->GetFixedRowCount(), fixedRows);
  QCOMPARE(grid->GetFixedColumnCount(), 0);
  QCOMPARE(grid->GetRowCount(), rows);
  QCOMPARE(grid->GetColumnCount(), cols);
  QCOMPARE(grid->GetRowMode(), rowMode);
  QVERIFY(grid->m_bSortOnHeaderClick);
  QVERIFY(!grid->m_bFixedRowSelection);
  QVERIFY(!grid->m_bFixedColumnSelection);
  QVERIFY(!grid->m_bFrameFocusCell);
  QVERIFY(!grid->m_bEditable);
  QVERIFY(grid->m_bSingleColSelection);
  QVERIFY(grid->m_bDragSelection);
  QCOMPARE(grid->m_crSelText, GridColor(0x000000));
  QCOMPARE(grid->m_crSelFocusText, GridColor(0x000000));
  QCOMPARE(grid->m_crSelBack, GridColor(0xE3E3C7));
  QCOMPARE(grid->m_crSelFocusBack, GridColor(0xE3E3C7));
  QCOMPARE(grid->m_crGridBack, GridColor(0xFFFFFF));
  QCOMPARE(grid->GetFocusCell(), CCellID());
  // An empty selection is reported with the row and column counts as minima and -1 as maxima, e.g.
  // (1, 6, -1, -1) in list view.
  QCOMPARE(grid->GetSelectedSpan(), CCellSpan(rows, cols, -1, -1));
  for (int col = 0; col < cols; ++col) {
    QCOMPARE(grid->GetColumnWidth(col), grid->m_cellFixedCol.GetWidth());
    if (rows > 0) {
      QCOMPARE(grid->CellAt(0, col)->IsFixedRow(), fixedRows > 0);
    }
  }
  // The Ctrl-click snapshot of the old table must not come back.
  if (rows > 0) {
    // Selecting all after adding a row must start at row 1, below the header, rather than at the
    // old snapshot. With no rows the span starts at 0.
    grid->AppendRow();
  }
  grid->SelectAllCells();
  QCOMPARE(grid->GetSelectedSpan().minRow, rows > 0 ? 1 : rows);
}

// Rows 1 to 5 of an album table; column 0 holds "0001" to "0005".
void TestAlbumTable::findInTable_data() {
  // Data rows 1 to 5 hold Alpha, ABC album, abc, xabcx and a Chinese name, and row 1 starts
  // ticked.
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("keyword");
  QTest::addColumn<bool>("forward");
  QTest::addColumn<bool>("ignoreCase");
  QTest::addColumn<bool>("wholeCell");
  QTest::addColumn<bool>("found");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("keywordAfter");
  QTest::addColumn<QString>("message");
  // A forward search begins at the row after start. From 0, the first case-insensitive hit is row
  // 2 (ABC album) and the first case-sensitive hit is row 3.
  QTest::newRow("any case finds ABC") << 0 << "abc" << true << true << false << true << 2 << "abc"
                                      << "";
  QTest::newRow("match case skips ABC") << 0 << "abc" << true << false << false << true << 3 << "abc"
                                        << "";
  QTest::newRow("keyword lower-cased in place") << 0 << "ABC" << true << true << false << true << 2 << "abc"
                                                << "";
  QTest::newRow("whole cell") << 0 << "abc" << true << true << true << true << 3 << "abc"
                              << "";
  QTest::newRow("whole cell, any case") << 0 << "AbC" << true << true << true << true << 3 << "abc"
                                        << "";
  // Forward from 3, the next hit is row 4 (xabcx). Backward from 6, one past the last row, the
  // first hit is row 4 as well.
  QTest::newRow("from below the selected row") << 3 << "abc" << true << false << false << true << 4 << "abc"
                                               << "";
  QTest::newRow("backward from no selection") << 6 << "abc" << false << false << false << true << 4 << "abc"
                                              << "";
  // Backward from 3, only rows 2 and 1 are searched, so the header's text is not found. Forward
  // from 4, row 1 is never revisited.
  QTest::newRow("backward never reaches the header") << 3 << "名称" << false << false << false << false << -1 << "名称"
                                                     << "";
  QTest::newRow("no wrap-around") << 4 << "Alpha" << true << false << false << false << -1 << "Alpha"
                                  << "";
  QTest::newRow("the number column counts") << 0 << "0003" << true << false << true << true << 3 << "0003"
                                            << "";
  // A start of INT_MAX searching backward still finds row 3, so a start past the table does not
  // stop the search.
  QTest::newRow("start far below the table") << 2147483647 << "abc" << false << false << true << true << 3 << "abc"
                                             << "";
  QTest::newRow("Chinese substring") << 0 << "相册" << true << false << false << true << 5 << "相册"
                                     << "";
  // The caller must not search again from the other end: it counts as found.
  QTest::newRow("empty keyword") << 0 << "" << true << true << false << true << -1 << ""
                                 << "关键字不能为空";
}

void TestAlbumTable::findInTable() {
  QFETCH(int, start);
  QFETCH(QString, keyword);
  QFETCH(bool, forward);
  QFETCH(bool, ignoreCase);
  QFETCH(bool, wholeCell);
  QFETCH(bool, found);
  QFETCH(int, row);
  QFETCH(QString, keywordAfter);
  QFETCH(QString, message);
  auto grid = tests::MakeAlbumTable({"Alpha", "ABC album", "abc", "xabcx", "旅行相册"});
  grid->m_bExclusiveClick = true;
  grid->SetAnchorCell(CCellID(1, 0));
  grid->SelectRowSpan(true, CCellID(1, 0));
  QStringList messages;
  grid->SetMessageHandler([&messages](const QString& text) { messages << text; });

  // keyword is passed by reference. With ignoreCase it is lower-cased in place, which keywordAfter
  // checks.
  QCOMPARE(grid->FindInTable(start, keyword, forward, ignoreCase, wholeCell), found);
  QCOMPARE(keyword, keywordAfter);
  // A hit ticks only the found row, as exclusive click is on. A miss or an empty keyword leaves
  // row 1 ticked.
  QCOMPARE(tests::TickedRows(*grid), row >= 0 ? QList<int>{row} : QList<int>{1});
  QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestAlbumTable::csvBytes_data() {
  QTest::addColumn<QStringList>("cells");
  QTest::addColumn<QByteArray>("line");
  // Every cell is followed by a comma and each line ends in CRLF, so six cells always give six
  // commas.
  QTest::newRow("list view row") << QStringList{"0001", "name", "   7", "", "", ""}
                                 << QByteArray("0001,name,   7,,,,\r\n");
  QTest::newRow("apostrophes dropped") << QStringList{"it's", "'x'"} << QByteArray("its,x,,,,,\r\n");
  QTest::newRow("quotes doubled") << QStringList{"say \"hi\""} << QByteArray("say \"\"hi\"\",,,,,,\r\n");
  // Apostrophes are dropped first, and then each comma in a cell is written as ','. So a',b
  // becomes a','b.
  QTest::newRow("commas fenced by apostrophes") << QStringList{"a,b", ","} << QByteArray("a','b,',',,,,,\r\n");
  QTest::newRow("apostrophe before comma") << QStringList{"a',b"} << QByteArray("a','b,,,,,,\r\n");
  // A cell that starts with =, +, -, @, tab or CR, even after blanks, gets a leading apostrophe,
  // and quotes inside it are still doubled. A cell of blanks alone is left as it is.
  QTest::newRow("formula starters neutralised")
      << QStringList{"=HYPERLINK(\"x\")", "+1", "-1", "@SUM(A1)", "\tx", "\rx"}
      << QByteArray("'=HYPERLINK(\"\"x\"\"),'+1,'-1,'@SUM(A1),'\tx,'\rx,\r\n");
  QTest::newRow("formula after blanks neutralised") << QStringList{"  =1", " "} << QByteArray("'  =1, ,,,,,\r\n");
  QTest::newRow("starters elsewhere stay") << QStringList{"a=b", "1-2", "x@y.z"} << QByteArray("a=b,1-2,x@y.z,,,,\r\n");
  // The cell's own apostrophe is dropped before the check, so '=1 comes out with exactly one.
  QTest::newRow("apostrophe dropped before a formula") << QStringList{"'=1"} << QByteArray("'=1,,,,,,\r\n");
  // Text is encoded in code page 936, not UTF-8.
  QTest::newRow("code page 936") << QStringList{"相册", "\u201C"} << QByteArray("\xCF\xE0\xB2\xE1,\xA1\xB0,,,,,\r\n");
}

void TestAlbumTable::csvBytes() {
  QFETCH(QStringList, cells);
  QFETCH(QByteArray, line);
  auto grid = tests::MakeAlbumTable({"first", "second"});
  for (int col = 0; col < 6; ++col) {
    // cells.value gives an empty string past the end of the list, so short lists fill the rest of
    // row 1 with blanks.
    grid->SetCellText(1, col, cells.value(col));
  }
  // The header row is never written; the second row follows on its own line.
  QCOMPARE(grid->CsvBytes(), line + "0002,second,,,,,\r\n");
}

void TestAlbumTable::exportCsvReplacesTheFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath("albums.csv");
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The 4096-byte filler is longer than the export, so any leftover would follow the new lines.
    // The file must therefore be truncated.
    old.write(QByteArray(4096, 'x'));
  }
  auto grid = tests::MakeAlbumTable({"a", "b"});
  QVERIFY(grid->ExportCsv(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("0001,a,,,,,\r\n0002,b,,,,,\r\n"));
}

void TestAlbumTable::exportCsvOfHeaderOnlyIsEmpty() {
  QTemporaryDir dir;
  const QString path = dir.filePath("albums.csv");
  auto grid = tests::MakeAlbumTable({});
  QVERIFY(grid->ExportCsv(path));
  QVERIFY(QFile::exists(path));
  // A table with only the header still creates the file, with zero bytes.
  QCOMPARE(QFile(path).size(), 0);
}

void TestAlbumTable::exportCsvToUnopenablePath() {
  QTemporaryDir dir;
  auto grid = tests::MakeAlbumTable({"a"});
  // Fails both for a missing parent folder and for a path that is itself a folder.
  QVERIFY(!grid->ExportCsv(dir.filePath("no such folder/albums.csv")));
  QVERIFY(!grid->ExportCsv(dir.path()));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestAlbumTable)
#include "TestAlbumTable.moc"
