// The real window against the bundled sample site, driven as a person
// would: paste an address, get the albums, tick two with the mouse,
// download them; and close the window in the middle of a slow download.

#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "ModalAnswerer.h"
#include "WindowRig.h"
#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "grid/GridWidget.h"
#include "port/QtDialogPort.h"
#include "settings/SiteKind.h"
#include "widgets/ComboBox2.h"
#include "window/LumvaneApp.h"
#include "window/LumvaneWindow.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// Text of the first status label.
QString Status1(WindowRig& rig) { return qobject_cast<QLabel*>(rig.Control(IDC_STATUS1))->text(); }

// Album folders below `root` that hold pictures, with their file counts.
QMap<QString, int> SavedPictures(const QString& root) {
  // Maps each folder that directly holds files to its file count, searching all subfolders.
  // Folders without files never appear.
  QMap<QString, int> folders;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    folders[it.fileInfo().path()] += 1;
  }
  return folders;
}

// Goes through the clipboard and Ctrl+V, so the combo's own paste path runs. `selectAll` makes the
// paste replace whatever text is there.
void PasteInto(CComboBox2* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box->lineEdit()->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
}

// A left click in the middle of the row's column-1 cell on the viewport, as a person ticking a row
// would.
void ClickRow(GridWidget* grid, int row) {
  QRect cell;
  QVERIFY(grid->CellRect(row, 1, &cell));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Demo options, used by both tests.
AppOptions Demo() {
  AppOptions options;
  options.demo = true;
  return options;
}

}  // namespace

class TestWindowEndToEnd : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void getTwoAlbumsAndDownloadThem() {
    WindowRig rig(Demo());
    QVERIFY(rig.Start());
    // The demo's start-up configuration comes from the sample site.
    auto* bottom = qobject_cast<QLabel*>(rig.Control(IDC_BOTTOM_STATUS));
    // Up to 30 s for the sample site's start-up information to reach the bottom status line.
    QTRY_VERIFY_WITH_TIMEOUT(bottom->text().endsWith(QStringLiteral("Srv Info:1_1")), 30000);
    ModalAnswerer answerer;
    auto* address = qobject_cast<CComboBox2*>(rig.Control(IDC_ADDRESS));
    const QString owner = address->currentText();
    QVERIFY(owner.startsWith(QStringLiteral("http://")));
    // After the edit is cleared, the port must read it as empty; after the paste it must read the
    // address again.
    address->lineEdit()->clear();
    QCOMPARE(rig.Port().ControlText(IDC_ADDRESS), QString());
    PasteInto(address, owner);
    QCOMPARE(rig.Port().ControlText(IDC_ADDRESS), owner);
    QCOMPARE(address->currentText(), owner);
    PasteInto(qobject_cast<CComboBox2*>(rig.Control(IDC_SAVE_PATH)), rig.Folder() + u"saved/");

    rig.Click(IDC_GET_ALBUMS);
    QTRY_VERIFY_WITH_TIMEOUT(Status1(rig).startsWith(QStringLiteral("获取相册列表完成")), 30000);
    QVERIFY(rig.WaitIdle());
    auto* grid = rig.Window().Grid();
    // At least 3 rows are needed so that rows 1 and 2, clicked below, exist.
    QVERIFY(grid->Grid().GetRowCount() >= 3);
    ClickRow(grid, 1);
    ClickRow(grid, 2);
    QTRY_VERIFY(rig.Control(IDC_DOWNLOAD)->isEnabled());

    rig.Click(IDC_DOWNLOAD);
    QTRY_VERIFY_WITH_TIMEOUT(Status1(rig).startsWith(QStringLiteral("下载完毕")), 60000);
    QCOMPARE(Status1(rig), QStringLiteral("下载完毕"));
    QVERIFY(rig.WaitIdle());
    const QMap<QString, int> saved = SavedPictures(rig.Folder() + u"saved");
    // Exactly two folders with files, one for each ticked album, and each holds at least one
    // picture.
    QCOMPARE(saved.size(), 2);
    for (int count : saved) QVERIFY(count > 0);
    QCOMPARE(rig.Dlg().Albums.chosenCount, 2);
    // The answerer recorded no messages, so no modal box came up during the whole run.
    QVERIFY(answerer.Messages().isEmpty());
  }

  void closingDuringASlowDownloadEndsSoon() {
    WindowRig rig(Demo());
    QVERIFY(rig.Start());
    DownloadParams params = rig.Dlg().Settings.Params(SITE_RENREN);
    // A single thread spaces the pictures out, which keeps the download running long enough to be
    // interrupted.
    params.threadCount = 1;  // a pause between pictures
    rig.Dlg().Settings.SetParams(SITE_RENREN, params);
    rig.Port().SetControlText(IDC_SAVE_PATH, rig.Folder() + u"saved/");
    rig.Click(IDC_GET_ALBUMS);
    QVERIFY(rig.WaitIdle());
    QTRY_VERIFY(rig.Control(IDC_DOWNLOAD)->isEnabled());
    rig.Port().WithTable([](CMyGridCtrl& table) { table.SelectAllCells(); });
    rig.Click(IDC_DOWNLOAD);
    // Waiting for the "已下载" progress text ensures the close lands in the middle of the download.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QLabel*>(rig.Control(IDC_STATUS2))->text().startsWith(u"已下载"), 30000);

    QSignalSpy closed(&rig.Window(), &CLumvaneWindow::closed);
    QElapsedTimer clock;
    clock.start();
    // The closed signal must already have fired by the time `close()` returns, and by then the
    // download state must be idle.
    rig.Window().close();
    // Every job has ended when the window reports itself closed.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(rig.Dlg().DownloadState.load(), quint8{DOWNLOAD_IDLE});
    // The close has a 5-second limit, and the measured time is printed if it fails.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
  }
};

QTEST_MAIN(TestWindowEndToEnd)
#include "TestWindowEndToEnd.moc"
