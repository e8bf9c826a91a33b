// The main window as a person uses it: its controls and their names, the
// start-up order, the job buttons' looks, the menu's toggles, a dropped
// folder, the keys, and the address box beside the QQ list.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include "AccessibleNames.h"
#include "ModalAnswerer.h"
#include "WindowRig.h"
#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "app/SignInAddresses.h"
#include "app/SourceRecognition.h"
#include "app/StartupThread.h"
#include "port/QtDialogPort.h"
#include "settings/SaveRule.h"
#include "settings/SettingsBlock.h"
#include "settings/SettingsStore.h"
#include "settings/SiteKind.h"
#include "table/MyGridCtrl.h"
#include "widgets/ComboBox2.h"
#include "window/LumvaneApp.h"
#include "window/LumvaneWindow.h"
#include "window/MenuIds.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// Every IDC_ name and value of the control id header, as written there.
QList<std::pair<QString, int>> ControlIdsOfTheHeader() {
  // Reads the header named by the build macro; if it cannot be opened, the empty list makes the
  // caller's isEmpty check fail. Only "IDC_name = decimal" entries match. For example, "IDC_FOO =
  // 12" gives ("IDC_FOO", 12), while a hex value or an expression would be skipped.
  QFile header(QStringLiteral(LUMVANE_CONTROL_IDS_HEADER));
  if (!header.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(header.readAll());
  QList<std::pair<QString, int>> ids;
  const QRegularExpression entry(QStringLiteral("\\b(IDC_\\w+)\\s*=\\s*(\\d+)"));
  for (auto it = entry.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    ids.append({match.captured(1), match.captured(2).toInt()});
  }
  return ids;
}

// Reads the caption of the button bound to a control id.
QString ButtonText(WindowRig& rig, int id) { return qobject_cast<QAbstractButton*>(rig.Control(id))->text(); }

QString LabelText(WindowRig& rig, int id) { return qobject_cast<QLabel*>(rig.Control(id))->text(); }

// Loads the settings again from disk on each call, so the result shows what was actually saved for
// the Renren site.
quint16 SavedOptions(const QString& folder) {
  SettingsStore store;
  store.Load(folder);
  return store.Options(SITE_RENREN);
}

// The start-up thread waits until the test lets it go on.
struct StartupLatch {
  // The flag is set under the mutex before the notify, so a waiter that checks just before
  // sleeping cannot miss it.
  void Release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    changed.notify_all();
  }
  // The returned body blocks the start-up thread until Release is called or 10 seconds pass, then
  // runs the real StartupThread. It captures this, so the latch has to outlive that thread.
  std::function<void(CLumvaneDlg&)> Body() {
    return [this](CLumvaneDlg& dlg) {
      {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
      }
      StartupThread(dlg);
    };
  }
  std::mutex mutex;
  std::condition_variable changed;
  // Guarded by mutex and read by the wait predicate.
  bool released = false;
};

// The enter event goes before the drop, in the order a real drag delivers them. Both are sent
// synchronously, so the stack-held QMimeData outlives the handlers.
void DropOnWindow(QWidget* window, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyControlIdHasOneNamedWidget();
  void getAlbumsWaitsForTheEndOfStartUp();
  void clipboardAddress_data();
  void clipboardAddress();
  void jobsShowTheirBusyAndIdleLooks();
  void menuTogglesAreSavedAndChecked_data();
  void menuTogglesAreSavedAndChecked();
  void otherSitesItemsAreGrayedForRenren();
  void droppedPathSetsTheSaveFolder_data();
  void droppedPathSetsTheSaveFolder();
  void enterPressesGetAlbumsAndEscapeCloses();
  void addressBoxMovesBesideTheQqList();
  void signInEntriesAndJobsOpenTheSignInWindow();
};

// For each id in the header, the test requires a widget whose objectName equals the id's name.
// That name must be unique in the window, the widget must not be shared with another id, and it
// must have a non-empty accessible name.
void TestMainWindow::everyControlIdHasOneNamedWidget() {
  WindowRig rig;
  QVERIFY(rig.Start());
  const auto ids = ControlIdsOfTheHeader();
  QVERIFY(!ids.isEmpty());
  QSet<QWidget*> widgets;
  for (const auto& [name, id] : ids) {
    QWidget* widget = rig.Control(id);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(rig.Window().findChildren<QWidget*>(name).size(), 1);
    QVERIFY2(!widgets.contains(widget), qPrintable(name));
    widgets.insert(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY2(accessible != nullptr && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
  }
  // The port must bind exactly as many ids as the header lists, no extra ones.
  QCOMPARE(rig.Port().BoundIds().size(), ids.size());
  // Controls without an id (the boxes' editors, the group's children) too.
  // Qt's own helpers ("qt_…", the menu bar's overflow button, hidden at
  // this width) are left aside.
  QStringList nameless = ControlsWithoutName(&rig.Window());
  nameless.removeIf([](const QString& name) { return name.startsWith(u"qt_"); });
  QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
}

// The latch holds the start-up thread, and InitInstance is called directly instead of Start, so
// the window exists before start-up has finished.
void TestMainWindow::getAlbumsWaitsForTheEndOfStartUp() {
  StartupLatch latch;
  AppOptions options;
  options.startup = latch.Body();
  WindowRig rig(options);
  QVERIFY(rig.App().InitInstance());
  ModalAnswerer answerer;
  // The window is hidden until start-up is done; shown early, its button
  // must still do nothing.
  rig.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&rig.Window()));
  // While start-up is held, the click must leave the list job idle and show no message box.
  rig.Click(IDC_GET_ALBUMS);
  QTest::qWait(100);
  QCOMPARE(rig.Dlg().ListState.load(), quint8{LIST_IDLE});
  QVERIFY(answerer.Messages().isEmpty());

  latch.Release();
  // Start-up is done once StartupDone turns 1, and only then does the second click start the job.
  QTRY_COMPARE(rig.Dlg().StartupDone.load(), quint8{1});
  rig.Click(IDC_GET_ALBUMS);
  // The job ran: with no address it says so.
  QTRY_COMPARE(answerer.Messages().size(), 1);
  QVERIFY(rig.WaitIdle());
}

void TestMainWindow::clipboardAddress_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("address");
  // The prefix is 22 characters, so 177 '1's make 199 in all, and one more character makes 200.
  // The surrounding white space is trimmed before the length counts, so 199 is accepted while 200
  // gives an empty box.
  const QString address199 = QStringLiteral("http://www.renren.com/") + QString(199 - 22, u'1');
  const QString address200 = address199 + u'2';
  QTest::newRow("199 characters, trimmed") << u" \r\n" + address199 + u"\n\t" << address199;
  QTest::newRow("200 characters") << address200 << QString();
  QTest::newRow("white space only") << QStringLiteral(" \n ") << QString();
}

void TestMainWindow::clipboardAddress() {
  QFETCH(QString, clipboard);
  QFETCH(QString, address);
  // The clipboard is filled before Start, and the box is checked right after it, both in the
  // widget and through the port.
  QGuiApplication::clipboard()->setText(clipboard);
  WindowRig rig;
  QVERIFY(rig.Start());
  QCOMPARE(qobject_cast<QComboBox*>(rig.Control(IDC_ADDRESS))->currentText(), address);
  QCOMPARE(rig.Port().ControlText(IDC_ADDRESS), address);
  // The clipboard is cleared so later cases do not start with an address in it.
  QGuiApplication::clipboard()->clear();
}

// Demo mode, with the fetch gate installed before Start, lets the test hold a job part-way.
// Closing the gate keeps the job busy long enough to check the busy caption and the disabled
// controls.
void TestMainWindow::jobsShowTheirBusyAndIdleLooks() {
  AppOptions options;
  options.demo = true;
  WindowRig rig(options);
  FetchGate gate;
  gate.Install(rig.App().Context());
  QVERIFY(rig.Start());
  ModalAnswerer answerer;

  gate.Close();
  rig.Click(IDC_GET_ALBUMS);
  QTRY_COMPARE(ButtonText(rig, IDC_GET_ALBUMS), QStringLiteral("终止获取"));
  for (int id : {IDC_SOURCE, IDC_DOWNLOAD, IDC_ADDRESS, IDC_PREVIEW, IDC_FIND_LINK, IDC_FILTER_LINK, IDC_EXPORT_LINK}) {
    QVERIFY2(!rig.Control(id)->isEnabled(), qPrintable(rig.Control(id)->objectName()));
  }
  gate.Open();
  QTRY_COMPARE(ButtonText(rig, IDC_GET_ALBUMS), QStringLiteral("获取相册"));
  QVERIFY(rig.WaitIdle());
  QTRY_VERIFY(rig.Control(IDC_DOWNLOAD)->isEnabled());
  QVERIFY(LabelText(rig, IDC_STATUS1).startsWith(QStringLiteral("获取相册列表完成，共")));

  // The downloads are aimed at a subfolder of the rig's folder, and every row is ticked so the
  // download has albums to work on.
  rig.Port().SetControlText(IDC_SAVE_PATH, rig.Folder() + u"out/");
  rig.Port().WithTable([](CMyGridCtrl& table) { table.SelectAllCells(); });
  gate.Close();
  rig.Click(IDC_DOWNLOAD);
  QTRY_COMPARE(ButtonText(rig, IDC_DOWNLOAD), QStringLiteral("终止下载"));
  for (int id : {IDC_SOURCE, IDC_GET_ALBUMS, IDC_CHOOSE_FOLDER, IDC_ADDRESS, IDC_SAVE_PATH}) {
    QVERIFY2(!rig.Control(id)->isEnabled(), qPrintable(rig.Control(id)->objectName()));
  }
  // A second press asks the job to stop; it ends after its current album.
  rig.Click(IDC_DOWNLOAD);
  QCOMPARE(rig.Dlg().DownloadState.load(), quint8{DOWNLOAD_STOP_REQUESTED});
  gate.Open();
  QVERIFY(rig.WaitIdle());
  QTRY_COMPARE(ButtonText(rig, IDC_DOWNLOAD), QStringLiteral("下载"));
  for (int id : {IDC_SOURCE, IDC_GET_ALBUMS, IDC_CHOOSE_FOLDER, IDC_ADDRESS, IDC_SAVE_PATH}) {
    QTRY_VERIFY2(rig.Control(id)->isEnabled(), qPrintable(rig.Control(id)->objectName()));
  }
  QVERIFY(LabelText(rig, IDC_STATUS1).startsWith(QStringLiteral("下载完毕")));
}

// Each menu command is paired with the option bit it flips in the saved Renren options.
void TestMainWindow::menuTogglesAreSavedAndChecked_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<int>("bit");
  QTest::newRow("list only") << int(ID_LIST_ONLY) << int(OPT_LIST_ONLY);
  QTest::newRow("name list") << int(ID_NAME_LIST) << int(OPT_NAME_LIST);
  QTest::newRow("fix order") << int(ID_FIX_ORDER) << int(OPT_FIX_ORDER);
  QTest::newRow("fix format") << int(ID_FIX_FORMAT) << int(OPT_FIX_FORMAT);
  QTest::newRow("skip old") << int(ID_SKIP_OLD) << int(OPT_SKIP_OLD);
  QTest::newRow("open folder") << int(ID_OPEN_FOLDER) << int(OPT_OPEN_FOLDER);
}

void TestMainWindow::menuTogglesAreSavedAndChecked() {
  QFETCH(int, command);
  QFETCH(int, bit);
  WindowRig rig;
  QVERIFY(rig.Start());
  QAction* action = rig.Window().MenuAction(command);
  QVERIFY(action != nullptr);
  auto* popup = qobject_cast<QMenu*>(action->parent());
  // The starting value is read from disk, so the two triggers flip it and then restore it, which
  // leaves the settings as they were.
  const bool before = SavedOptions(rig.Folder()) & bit;

  for (bool expected : {!before, before}) {
    action->trigger();
    QCOMPARE(bool(SavedOptions(rig.Folder()) & bit), expected);
    // The mark follows the settings when the popup opens, not the click.
    action->setChecked(!expected);
    popup->popup(rig.Window().mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(action->isChecked(), expected);
    QVERIFY(action->isEnabled());
    popup->hide();
  }
}

void TestMainWindow::otherSitesItemsAreGrayedForRenren() {
  WindowRig rig;
  QVERIFY(rig.Start());
  // Renren must be the current site for the other sites' items to be grayed.
  QCOMPARE(rig.Dlg().CurrentSiteKind.load(), int(SITE_RENREN));
  auto* popup = qobject_cast<QMenu*>(rig.Window().MenuAction(ID_TAOBAO_MAIN)->parent());
  popup->popup(rig.Window().mapToGlobal(QPoint(10, 10)));
  QTRY_VERIFY(popup->isVisible());
  for (int command : {ID_TAOBAO_MAIN, ID_TAOBAO_DESC, ID_YUPOO_LARGE}) {
    QVERIFY(!rig.Window().MenuAction(command)->isEnabled());
  }
  popup->hide();
  // The import and export popup is gray as a whole.
  QVERIFY(!qobject_cast<QMenu*>(rig.Window().MenuAction(ID_IMPORT_FILE)->parent())->isEnabled());
}

void TestMainWindow::droppedPathSetsTheSaveFolder_data() {
  // Dropped paths get their trailing slash chopped before the drop, so folders are told from files
  // by the disk and the extension, not by the slash.
  QTest::addColumn<QString>("dropped");   // relative to a scratch folder; "/" ends a folder
  QTest::addColumn<QString>("expected");  // the save folder, relative to it
  QTest::newRow("folder with a dot in its name") << "photos.2014/"
                                                 << "photos.2014/";
  QTest::newRow("folder") << "photos/"
                          << "photos/";
  QTest::newRow("file with an extension") << "photos/a.jpg"
                                          << "photos/";
  QTest::newRow("file without an extension") << "photos/README"
                                             << "photos/";
  QTest::newRow("nothing on disk, looks like a file") << "gone/b.png"
                                                      << "gone/";
}

void TestMainWindow::droppedPathSetsTheSaveFolder() {
  QFETCH(QString, dropped);
  QFETCH(QString, expected);
  WindowRig rig;
  QVERIFY(rig.Start());
  QTemporaryDir scratch;
  const QString root = scratch.path() + u'/';
  // photos.2014 and photos are created as real folders, a.jpg and README as empty files, and gone/
  // is never created.
  QDir().mkpath(root + u"photos.2014");
  QDir().mkpath(root + u"photos");
  for (const char* file : {"photos/a.jpg", "photos/README"}) {
    QFile f(root + QString::fromLatin1(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
  QString path = root + dropped;
  if (path.endsWith(u'/')) path.chop(1);

  DropOnWindow(&rig.Window(), path);
  // The chosen folder must appear three times: in the box, as the last entry of the box's list,
  // and as entry 0 of the saved path history.
  QCOMPARE(rig.Port().ControlText(IDC_SAVE_PATH), root + expected);
  QCOMPARE(rig.Port().Candidates(IDC_SAVE_PATH).last(), root + expected);
  SettingsStore saved;
  saved.Load(rig.Folder());
  QCOMPARE(saved.HistoryEntry(SettingsBlock::PATH_HISTORY, 0), root + expected);
}

// Return in the address box starts the album-list job, which on an empty address shows exactly one
// message. Escape must then emit closed once, hide the window and leave the port closing.
void TestMainWindow::enterPressesGetAlbumsAndEscapeCloses() {
  WindowRig rig;
  QVERIFY(rig.Start());
  ModalAnswerer answerer;
  auto* address = qobject_cast<CComboBox2*>(rig.Control(IDC_ADDRESS));
  address->setFocus();
  QTest::keyClick(address, Qt::Key_Return);
  // The album-list job ran on the empty address and said so.
  QTRY_COMPARE(answerer.Messages().size(), 1);
  QVERIFY(rig.WaitIdle());

  QSignalSpy closed(&rig.Window(), &CLumvaneWindow::closed);
  QTest::keyClick(&rig.Window(), Qt::Key_Escape);
  QCOMPARE(closed.size(), 1);
  QVERIFY(!rig.Window().isVisible());
  QVERIFY(rig.Port().IsClosing());
}

void TestMainWindow::addressBoxMovesBesideTheQqList() {
  WindowRig rig;
  QVERIFY(rig.Start());
  QWidget* qqKind = rig.Control(IDC_QQ_KIND);
  QWidget* address = rig.Control(IDC_ADDRESS);
  auto* source = qobject_cast<QComboBox*>(rig.Control(IDC_SOURCE));
  // Start-up selects Renren, which hides the QQ list and lets the address box begin where that
  // list begins.
  QTRY_COMPARE(source->currentIndex(), int(SITE_RENREN));
  QTRY_VERIFY(qqKind->isHidden());
  const QRect wide = address->geometry();
  QCOMPARE(wide.left(), qqKind->geometry().left());

  source->setFocus();
  QTest::keyClick(source, Qt::Key_Home);  // entry 0: QQ
  QTRY_VERIFY(!qqKind->isHidden());
  QCOMPARE(qobject_cast<QComboBox*>(qqKind)->currentIndex(), 0);
  // With the QQ list shown, the address box starts 3 pixels after the list's last pixel, while its
  // right edge and top stay where they were.
  QCOMPARE(address->geometry().left(), qqKind->geometry().right() + 1 + 3);
  QCOMPARE(address->geometry().right(), wide.right());
  QCOMPARE(address->geometry().top(), wide.top());

  QTest::keyClick(source, Qt::Key_End);
  QTRY_VERIFY(qqKind->isHidden());
  // Leaving QQ hides the list again and restores the box's wide geometry exactly.
  QCOMPARE(address->geometry(), wide);
}

// The sign-in hooks record every address opened and count the closes. The spaces around " 123456 "
// must be trimmed before the number goes into the QQ address.
void TestMainWindow::signInEntriesAndJobsOpenTheSignInWindow() {
  WindowRig rig;
  QStringList opened;
  int closed = 0;
  rig.App().SetSignInWindow(
      [&](QWidget* owner, const QString& address) {
        QCOMPARE(owner, &rig.Window());
        opened.append(address);
      },
      [&] { ++closed; });
  QVERIFY(rig.Start());
  rig.Port().SetControlText(IDC_ADDRESS, QStringLiteral(" 123456 "));
  rig.Port().SetCurrentIndex(IDC_SOURCE, SITE_QQ);
  // The source choice made through the port is applied explicitly before the menu commands run.
  ApplySourceSelection(rig.Dlg());
  rig.Window().MenuAction(ID_LOGIN_QQ)->trigger();
  rig.Window().MenuAction(ID_LOGIN_CUSTOM)->trigger();
  // A reader's WM_OPEN_LOGIN, from its own thread.
  std::thread reader([&] { rig.Port().OpenLogin(QStringLiteral("http://www.renren.com/")); });
  // QTRY_COMPARE keeps the event loop running while the reader thread's request reaches the
  // window, and the thread is joined only afterwards.
  QTRY_COMPARE(opened.size(), 3);
  reader.join();
  QCOMPARE(opened, (QStringList{"http://user.qzone.qq.com/123456", QString::fromLatin1(kCustomSignInPage),
                                "http://www.renren.com/"}));
  // Closing the main window must call the close hook exactly once.
  rig.Window().close();
  QCOMPARE(closed, 1);
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
