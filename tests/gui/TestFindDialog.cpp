// The album search window: finding with wrap-around, the filter, and the
// export behind its save dialog.

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AlbumTableRig.h"
#include "ModalAnswerer.h"
#include "dialog/AlbumFilter.h"
#include "dialog/CsvExport.h"
#include "dialog/DlgFind.h"
#include "text/CodePage.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// Seen by the find tests as rows 1 to 5, next to a number column. "abc" appears in every case
// except row 3, and a whole cell equal to it in any case only in rows 2 and 5.
QStringList FindNames() { return {"abc 旅行", "ABC", "其他", "xabcx", "abc"}; }

// ASCII characters go through key clicks. Any other character is inserted directly, as an input
// method would commit it.
void Type(CDlgFind& dialog, const QString& keyword) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Control(CDlgFind::IDC_FIND_KEYWORD));
  edit->clear();
  // Key clicks carry Latin-1 only; other text arrives as an input method commits it.
  for (QChar ch : keyword) {
    if (ch.unicode() < 0x80) {
      QTest::keyClick(edit, ch.toLatin1());
    } else {
      edit->insert(QString(ch));
    }
  }
}

void Press(CDlgFind& dialog, int id) { QTest::mouseClick(dialog.Control(id), Qt::LeftButton); }

}  // namespace

class TestFindDialog : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row pairs a control id with its expected button text and accessible name. An empty name
  // is not checked.
  void everyControlHasItsIdTextAndName_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("close") << 1699 << "×"
                           << "关闭";
    QTest::newRow("keyword") << 1639 << ""
                             << "关键字";
    QTest::newRow("match case") << 1033 << "区分大小写"
                                << "";
    QTest::newRow("whole cell") << 1034 << "全字匹配"
                                << "";
    QTest::newRow("previous") << 1701 << "上一个"
                              << "";
    QTest::newRow("next") << 1006 << "下一个"
                          << "";
  }
  // Text is compared only when the control is a button. Every row also checks the shared facts:
  // title, frameless window, "next" as the default button, and the "关键字:" label's buddy being the
  // keyword edit.
  void everyControlHasItsIdTextAndName() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);
    CDlgFind dialog;
    QWidget* control = dialog.Control(id);
    QVERIFY(control != nullptr);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text(), text);
    }
    if (!accessibleName.isEmpty()) {
      QCOMPARE(control->accessibleName(), accessibleName);
    }
    QCOMPARE(dialog.windowTitle(), QStringLiteral("相册搜索"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(qobject_cast<QPushButton*>(dialog.Control(CDlgFind::IDC_FIND_NEXT))->isDefault());
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog.findChildren<QLabel*>()) {
      if (candidate->text() == QStringLiteral("关键字:")) label = candidate;
    }
    QVERIFY(label != nullptr);
    QCOMPARE(label->buddy(), dialog.Control(CDlgFind::IDC_FIND_KEYWORD));
  }

  // "any case" visits 1, 2, 4, 5 and wraps to 1, while "match case" drops row 2's "ABC". "00"
  // finds rows 1 to 3, so number cells are searched too. " abc " going backwards visits the same
  // rows as "abc" in reverse, starting from the last row and wrapping to 5, so the keyword's
  // spaces do not count.
  void findWalksTheMatchesAndWraps_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeCell");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("found");
    const int next = CDlgFind::IDC_FIND_NEXT;
    const int previous = CDlgFind::IDC_FIND_PREV;
    QTest::newRow("any case") << "abc" << false << false << next << QList<int>{1, 2, 4, 5, 1};
    QTest::newRow("match case") << "abc" << true << false << next << QList<int>{1, 4, 5, 1};
    QTest::newRow("whole cell, any case") << "ABC" << false << true << next << QList<int>{2, 5, 2};
    QTest::newRow("whole cell and case") << "abc" << true << true << next << QList<int>{5, 5};
    QTest::newRow("numbers are cells too") << "00" << false << false << next << QList<int>{1, 2, 3};
    QTest::newRow("previous from nothing: the last")
        << " abc " << false << false << previous << QList<int>{5, 4, 2, 1, 5};
  }
  // Presses the button once per expected row, and each press must leave exactly one ticked row.
  void findWalksTheMatchesAndWraps() {
    QFETCH(QString, keyword);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeCell);
    QFETCH(int, button);
    QFETCH(QList<int>, found);
    AlbumTableRig rig(FindNames());
    CDlgFind dialog;
    dialog.ShowFind(&rig.table);
    Type(dialog, keyword);
    qobject_cast<QCheckBox*>(dialog.Control(CDlgFind::IDC_MATCH_CASE))->setChecked(matchCase);
    qobject_cast<QCheckBox*>(dialog.Control(CDlgFind::IDC_WHOLE_CELL))->setChecked(wholeCell);
    QList<int> rows;
    for (int k = 0; k < found.size(); ++k) {
      Press(dialog, button);
      QCOMPARE(rig.TickedRows().size(), 1);  // a find replaces the ticks
      rows.append(rig.TickedRows().constFirst());
    }
    QCOMPARE(rows, found);
  }

  // 200 rows in a 300 px tall table leave most rows off screen, so each found row must be scrolled
  // into view. "相册 3" after row 199 finds nothing further down, wraps to the top and stops at row
  // 3.
  void aFoundRowIsScrolledIntoView() {
    QStringList names;
    for (int k = 1; k <= 200; ++k) names.append(QStringLiteral("相册 %1").arg(k));
    AlbumTableRig rig(names, QSize(600, 300));
    CDlgFind dialog;
    dialog.ShowFind(&rig.table);
    Type(dialog, "相册 150");
    Press(dialog, CDlgFind::IDC_FIND_NEXT);
    QCOMPARE(rig.TickedRows(), QList<int>{150});
    QVERIFY(rig.Widget().IsCellInView(150, 1));
    Type(dialog, "相册 199");
    Press(dialog, CDlgFind::IDC_FIND_NEXT);
    QVERIFY(rig.Widget().IsCellInView(199, 1));
    Type(dialog, "相册 3");
    Press(dialog, CDlgFind::IDC_FIND_NEXT);  // wraps to the top
    QCOMPARE(rig.TickedRows(), QList<int>{3});
    QVERIFY(rig.Widget().IsCellInView(3, 1));
  }

  // A keyword of spaces only shows one message, "关键字不能为空", and leaves the earlier tick on row 3 as
  // it was.
  void aBlankKeywordIsToldAndFindsNothing() {
    AlbumTableRig rig(FindNames());
    rig.ClickRow(3);
    CDlgFind dialog;
    dialog.ShowFind(&rig.table);
    Type(dialog, "   ");
    ModalAnswerer answerer;
    Press(dialog, CDlgFind::IDC_FIND_NEXT);
    QCOMPARE(answerer.Messages(), QStringList{"关键字不能为空"});
    QCOMPARE(rig.TickedRows(), QList<int>{3});
  }

  void clicksAreExclusiveOnlyWhileTheDialogShows_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("closed by ×") << false;
    QTest::newRow("closed by Escape") << true;
  }
  // While the dialog shows, a click replaces the tick, so row 2 replaces row 1. Once it is closed,
  // by × or by Escape, clicks add ticks, giving rows 2 and 4.
  void clicksAreExclusiveOnlyWhileTheDialogShows() {
    QFETCH(bool, byEscape);
    AlbumTableRig rig(FindNames());
    CDlgFind dialog;
    dialog.ShowFind(&rig.table);
    rig.ClickRow(1);
    rig.ClickRow(2);
    QCOMPARE(rig.TickedRows(), QList<int>{2});
    if (byEscape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      Press(dialog, CDlgFind::IDC_FIND_CLOSE);
    }
    QVERIFY(!dialog.isVisible());
    rig.ClickRow(4);
    QCOMPARE(rig.TickedRows(), (QList<int>{2, 4}));
  }

  // The answerer's callback checks the filter mode (next reads "筛选" and previous is hidden), types
  // a keyword with spaces and presses Return. The three albums containing "北京" stay, numbered 0001
  // to 0003, and row 3's cell data becomes 3. An empty keyword then brings back all five.
  void theFilterKeepsTheMatchingAlbumsNumberedAnew() {
    AlbumTableRig rig({"春游北京", "北京故宫", "上海", "北京烤鸭", "广州"});
    ModalAnswerer answerer([](QWidget* modal) {
      if (auto* dialog = qobject_cast<CDlgFind*>(modal)) {
        QCOMPARE(qobject_cast<QPushButton*>(dialog->Control(CDlgFind::IDC_FIND_NEXT))->text(), QStringLiteral("筛选"));
        QVERIFY(!dialog->Control(CDlgFind::IDC_FIND_PREV)->isVisible());
        Type(*dialog, "  北京 ");
        QTest::keyClick(dialog->Control(CDlgFind::IDC_FIND_KEYWORD), Qt::Key_Return);
      }
    });
    QVERIFY(RunAlbumFilter(nullptr, rig.dlg));
    QCOMPARE(rig.Column(0), (QStringList{"0001", "0002", "0003"}));
    QCOMPARE(rig.Column(1), (QStringList{"春游北京", "北京故宫", "北京烤鸭"}));
    QCOMPARE(rig.table.CellAt(3, 0)->GetData(), qintptr(3));
    QVERIFY(rig.dlg.RowFilter.isEmpty());
    // A blank keyword shows every album again.
    FilterAlbumRows(rig.dlg, QString());
    QCOMPARE(rig.Column(1).size(), 5);
  }

  // The older, longer file must be fully replaced, not partly overwritten. The file dialog gets a
  // name without an extension and must add ".csv". The one recorded message is the replace
  // question. The expected bytes are GBK and show how a name containing a comma and quotes is
  // written.
  void exportWritesTheChosenFile() {
    AlbumTableRig rig({"旅行", "a,b'c\"d"});
    QTemporaryDir folder;
    const QString path = folder.path() + "/相册.csv";
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older export that is longer than the new one\r\n");
    old.close();
    ModalAnswerer answerer([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        QCOMPARE(dialog->nameFilters(), QStringList{"导出后，自行调整列宽(*.csv)"});
        // Typed into the name box, as a person would; the extension comes by itself.
        dialog->setDirectory(folder.path());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name != nullptr);
        name->setText("相册");
        QTest::keyClick(name, Qt::Key_Return);
      }
    });
    QVERIFY(ExportAlbumTable(nullptr, rig.table));
    QCOMPARE(answerer.Messages().size(), 1);  // may it replace the older file?
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), ToGbk(QStringLiteral("0001,旅行,  10,,,,\r\n0002,a','bc\"\"d,  11,,,,\r\n")));
  }

  // An unwritable path makes the export return false and show one message that names the path.
  void anExportThatCannotBeWrittenIsTold() {
    AlbumTableRig rig({"旅行"});
    ModalAnswerer answerer;
    QVERIFY(!ExportAlbumTableTo(nullptr, rig.table, "/nonexistent-folder/相册.csv"));
    QCOMPARE(answerer.Messages().size(), 1);
    QVERIFY(answerer.Messages().constFirst().contains("/nonexistent-folder/相册.csv"));
  }
};

QTEST_MAIN(TestFindDialog)
#include "TestFindDialog.moc"
