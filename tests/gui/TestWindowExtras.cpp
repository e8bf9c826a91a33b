// The window's switches kept in "options.ini", beside "只生成迅雷下载列表":
// the aria2 list, the count of pictures new since the last download, which
// fills the album table's note column in the background, and the polite
// back-off that the next download takes.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#include "WindowRig.h"
#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "download/DownloadContext.h"
#include "download/DownloadEngine.h"
#include "download/DownloadLists.h"
#include "grid/GridWidget.h"
#include "port/QtDialogPort.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "settings/ExtraOptions.h"
#include "window/LumvaneApp.h"
#include "window/LumvaneWindow.h"
#include "window/MenuIds.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// The album table's note column.
constexpr int kNoteColumn = 3;

AppOptions Demo() {
  AppOptions options;
  options.demo = true;
  return options;
}

// Reads the note under `WithTable`, so the access goes through the port.
QString Note(WindowRig& rig, int row) {
  QString note;
  rig.Port().WithTable([&](CMyGridCtrl& table) { note = table.GetCellText(row, kNoteColumn); });
  return note;
}

// Ticks a row by clicking the middle of its column-1 cell.
void ClickRow(GridWidget* grid, int row) {
  QRect cell;
  QVERIFY(grid->CellRect(row, 1, &cell));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

}  // namespace

class TestWindowExtras : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The slots are declared here and defined below the class.
  void togglesSitBesideTheListOption_data();
  void togglesSitBesideTheListOption();
  void notesCountWhatIsNewAndDownloadsGetAria2Lists();
};

void TestWindowExtras::togglesSitBesideTheListOption_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<int>("position");  // after "只生成迅雷下载列表"
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<bool>("onByDefault");
  // Each position counts from the "只生成迅雷下载列表" item: aria2 comes 1 after it, new counts 2, and
  // back-off 3. Only back-off starts checked.
  QTest::newRow("aria2 list") << int(ID_ARIA2_LIST) << 1 << QByteArray("aria2_list") << false;
  QTest::newRow("new since last time") << int(ID_NEW_COUNTS) << 2 << QByteArray("new_since_last_time") << false;
  QTest::newRow("polite back-off") << int(ID_BACK_OFF) << 3 << QByteArray("polite_back_off") << true;
}

void TestWindowExtras::togglesSitBesideTheListOption() {
  QFETCH(int, command);
  QFETCH(int, position);
  QFETCH(QByteArray, key);
  QFETCH(bool, onByDefault);
  WindowRig rig;
  QVERIFY(rig.Start());
  QAction* action = rig.Window().MenuAction(command);
  QVERIFY(action != nullptr);
  // The action's parent is the popup menu that lists it.
  auto* popup = qobject_cast<QMenu*>(action->parent());
  const QList<QAction*> actions = popup->actions();
  QCOMPARE(actions.indexOf(action), actions.indexOf(rig.Window().MenuAction(ID_LIST_ONLY)) + position);
  QVERIFY(action->isCheckable());
  // Shows the popup near the window's corner and returns whether it became visible within 5 s.
  auto open = [&] {
    popup->popup(rig.Window().mapToGlobal(QPoint(10, 10)));
    return QTest::qWaitFor([&] { return popup->isVisible(); }, 5000);
  };
  QVERIFY(open());
  QCOMPARE(action->isChecked(), onByDefault);
  popup->hide();

  // The first click flips the default and the second restores it. After each, options.ini must
  // hold the matching line.
  for (bool expected : {!onByDefault, onByDefault}) {
    QVERIFY(open());
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(action).center());
    QTRY_VERIFY(!popup->isVisible());
    QFile file(rig.Folder() + u"options.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // For example, the aria2 row's first pass expects "aria2_list=1\n".
    const QByteArray line = key + (expected ? "=1\n" : "=0\n");
    QVERIFY2(text.contains(line), text.constData());
    // The mark follows the file's value when the popup opens.
    action->setChecked(!expected);
    QVERIFY(open());
    QCOMPARE(action->isChecked(), expected);
    popup->hide();
  }
}

void TestWindowExtras::notesCountWhatIsNewAndDownloadsGetAria2Lists() {
  WindowRig rig(Demo());
  QVERIFY(rig.Start());
  const QString saved = rig.Folder() + u"saved/";
  rig.Port().SetControlText(IDC_SAVE_PATH, saved);
  // The family album's last download began at its fifth picture.
  const SampleSiteContent content = BuildSampleSiteContent();
  // The family album is album 1100000106 of the kV7UserId user in the sample content.
  const SampleAlbum& family = *FindAlbum(*content.FindUser(kV7UserId), 1100000106);
  QVERIFY(QDir().mkpath(saved + u"林小夏/家庭聚会"));
  // `pictures[4]` is the fifth picture; its address becomes the folder's download marker.
  WriteDownloadMarker(family.pictures[4].Url(), saved + u"林小夏/家庭聚会/");
  // These three triggers switch new counts and the aria2 list on and switch back-off off, starting
  // from the defaults checked above.
  rig.Window().MenuAction(ID_NEW_COUNTS)->trigger();
  rig.Window().MenuAction(ID_ARIA2_LIST)->trigger();
  rig.Window().MenuAction(ID_BACK_OFF)->trigger();

  rig.Click(IDC_GET_ALBUMS);
  QVERIFY(rig.WaitIdle());
  // Counting runs in the background, so the test waits up to 30 s for row 6's note.
  QTRY_COMPARE_WITH_TIMEOUT(Note(rig, 6), QStringLiteral("4张新图片"), 30000);
  // The encrypted-album note stays, and row 2 shows no count before its download.
  QCOMPARE(Note(rig, 5), QStringLiteral("加密相册"));
  QCOMPARE(Note(rig, 2), QString());

  // Downloads only row 2. Its aria2 list is named after its folder, "旅行 (1)".
  ClickRow(rig.Window().Grid(), 2);
  QTRY_VERIFY(rig.Control(IDC_DOWNLOAD)->isEnabled());
  rig.Click(IDC_DOWNLOAD);
  QVERIFY(rig.WaitIdle(60000));
  QVERIFY(QFileInfo::exists(saved + u"林小夏/旅行 (1)/旅行 (1).aria2.txt"));
  // Switched off after start-up, yet in force for this download.
  QVERIFY(!rig.App().Download().engine.PoliteBackOff());
  // Counted again once the download has moved its album's marker.
  QTRY_COMPARE_WITH_TIMEOUT(Note(rig, 2), QStringLiteral("0张新图片"), 30000);
  // Row 6 was not downloaded, so its count stays at 4.
  QCOMPARE(Note(rig, 6), QStringLiteral("4张新图片"));

  // Switching counts off empties the count notes at once but leaves the other notes.
  rig.Window().MenuAction(ID_NEW_COUNTS)->trigger();
  QCOMPARE(Note(rig, 6), QString());
  QCOMPARE(Note(rig, 5), QStringLiteral("加密相册"));
}

QTEST_MAIN(TestWindowExtras)
#include "TestWindowExtras.moc"
