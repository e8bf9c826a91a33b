// Renders the window program as a person sees it, to PNG files in the
// folder given: the main window before and after an album list, with
// counts of new pictures in the note column, during a download and in the
// thumbnail view; the settings menu, the splash, both settings dialogs, the
// about box and the search window. Runs against the bundled sample site
// (scripts/render-window.sh).

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <cstdio>

#include "WindowRig.h"
#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "dialog/AboutDlg.h"
#include "dialog/DlgDownSet.h"
#include "dialog/DlgFind.h"
#include "dialog/DlgSaveSet.h"
#include "download/DownloadLists.h"
#include "port/QtDialogPort.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "settings/SiteKind.h"
#include "splash/SplashScreenEx.h"
#include "window/LumvaneApp.h"
#include "window/LumvaneWindow.h"
#include "window/MenuIds.h"
#include "window/StartupSplash.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// Processes pending events first so queued repaints reach the widget before grab() renders it. The
// grab covers the widget alone, without its frame. The path written, or the failure, is reported
// on stderr, and the return value says whether the PNG was written.
bool Save(QWidget* widget, const QString& folder, const QString& name) {
  QApplication::processEvents();
  const QString path = folder + u'/' + name + u".png";
  const bool saved = widget->grab().save(path);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// The splash as its shape shows it, over a grey desktop.
bool SaveShaped(QWidget* widget, const QString& folder, const QString& name) {
  // The backdrop is 40 px larger in each dimension, so the widget sits at (20, 20) with a 20 px
  // grey margin all round. For example, a 320×200 splash gives a 360×240 image.
  QImage desk(widget->size() + QSize(40, 40), QImage::Format_RGB32);
  desk.fill(QColor(90, 90, 90));
  QPainter painter(&desk);
  // With no mask, the clip is the whole widget rectangle and the widget is drawn in full.
  // Otherwise only the masked pixels are drawn, and the cut-away parts keep the grey. The mask is
  // in widget coordinates, so it is shifted by the same (20, 20) as the pixmap.
  painter.setClipRegion(widget->mask().isEmpty() ? QRegion(widget->rect()).translated(20, 20)
                                                 : widget->mask().translated(20, 20));
  painter.drawPixmap(20, 20, widget->grab());
  // The painter is ended before the image is saved.
  painter.end();
  const QString path = folder + u'/' + name + u".png";
  const bool saved = desk.save(path);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// Returns false without saving if the window is never exposed.
bool ShowAndSave(QWidget* widget, const QString& folder, const QString& name) {
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget)) return false;
  return Save(widget, folder, name);
}

}  // namespace

// `ok` collects every step's result. Apart from a failed rig start, which exits at once with 1, a
// failed step does not stop the later renders; it only makes the exit code 1.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);
  bool ok = true;

  AppOptions options;
  options.demo = true;
  WindowRig rig(options);
  if (!rig.Start()) return 1;
  CLumvaneWindow& window = rig.Window();
  ok &= Save(&window, folder, QStringLiteral("main-window-start"));

  // The extra 300 ms after the idle wait gives late repaints time to land before the grab.
  rig.Click(IDC_GET_ALBUMS);
  rig.WaitIdle();
  QTest::qWait(300);
  ok &= Save(&window, folder, QStringLiteral("main-window-albums"));

  // New since last time: the family album's last download began at its
  // fifth picture; the note column counts what came since.
  const QString saved = rig.Folder() + u"saved/";
  // The marker below is written under this save path, so the new-picture counts are taken against
  // it.
  rig.Port().SetControlText(IDC_SAVE_PATH, saved);
  const SampleSiteContent content = BuildSampleSiteContent();
  const SampleAlbum& family = *FindAlbum(*content.FindUser(kV7UserId), 1100000106);
  QDir().mkpath(saved + u"林小夏/家庭聚会");
  WriteDownloadMarker(family.pictures[4].Url(), saved + u"林小夏/家庭聚会/");
  // These two actions are triggered again after the settings-menu shot, before the thumbnail and
  // download renders.
  rig.Window().MenuAction(ID_NEW_COUNTS)->trigger();
  rig.Window().MenuAction(ID_ARIA2_LIST)->trigger();
  // Polls for up to 20 s until the cell at row 6, column 3 has text. A timeout clears `ok`, but
  // the shot is still taken.
  ok &= QTest::qWaitFor(
      [&rig] {
        QString note;
        rig.Port().WithTable([&note](CMyGridCtrl& table) { note = table.GetCellText(6, 3); });
        return !note.isEmpty();
      },
      20000);
  ok &= Save(&window, folder, QStringLiteral("main-window-new-counts"));
  // The settings menu is found as the parent of the ID_LIST_ONLY action and popped up 60 px in and
  // 20 px down from the window's top-left corner.
  auto* settingsMenu = qobject_cast<QMenu*>(rig.Window().MenuAction(ID_LIST_ONLY)->parent());
  settingsMenu->popup(window.mapToGlobal(QPoint(60, 20)));
  ok &= QTest::qWaitFor([settingsMenu] { return settingsMenu->isVisible(); }, 5000);
  ok &= Save(settingsMenu, folder, QStringLiteral("settings-menu"));
  settingsMenu->hide();
  rig.Window().MenuAction(ID_NEW_COUNTS)->trigger();
  rig.Window().MenuAction(ID_ARIA2_LIST)->trigger();

  // IDC_PREVIEW is clicked once for the thumbnail shot and once more after it, before the download
  // render.
  rig.Click(IDC_PREVIEW);
  rig.WaitIdle();
  QTest::qWait(300);
  ok &= Save(&window, folder, QStringLiteral("main-window-thumbnails"));
  rig.Click(IDC_PREVIEW);
  rig.WaitIdle();

  // Renren's parameters are set to one thread before this download starts.
  DownloadParams params = rig.Dlg().Settings.Params(SITE_RENREN);
  params.threadCount = 1;
  rig.Dlg().Settings.SetParams(SITE_RENREN, params);
  rig.Port().SetControlText(IDC_SAVE_PATH, rig.Folder() + u"saved/");
  // Selects rows 1 and 2 by OR-ing CELL_SELECTED into every column's state, so the cells' other
  // state bits are kept.
  rig.Port().WithTable([](CMyGridCtrl& table) {
    for (int row = 1; row <= 2; ++row)
      for (int col = 0; col < table.GetColumnCount(); ++col)
        table.SetCellState(row, col, table.GetCellState(row, col) | CELL_SELECTED);
  });
  rig.Click(IDC_DOWNLOAD);
  auto* progress = qobject_cast<QLabel*>(rig.Control(IDC_STATUS2));
  // Waits up to 20 s for the second status label to begin with "已下载" before the downloading shot.
  ok &= QTest::qWaitFor([progress] { return progress->text().startsWith(u"已下载"); }, 20000);
  ok &= Save(&window, folder, QStringLiteral("main-window-downloading"));

  // Emits linkActivated directly instead of clicking the label. If FindDialog() then returns null,
  // no find-dialog shot is taken and `ok` is left as it was.
  Q_EMIT qobject_cast<QLabel*>(rig.Control(IDC_FIND_LINK))->linkActivated(QStringLiteral("#"));
  if (CDlgFind* find = window.FindDialog()) ok &= ShowAndSave(find, folder, QStringLiteral("find-dialog"));

  // After Show, a 600 ms wait lets the splash paint before SaveShaped lays it over the grey desk.
  CSplashScreenEx* splash = CreateStartupSplash(&window);
  splash->Show();
  QTest::qWait(600);
  ok &= SaveShaped(splash, folder, QStringLiteral("splash"));
  splash->Hide();

  // Both settings dialogs start from the Renren settings the rig currently holds, which include
  // the one-thread change above.
  CDlgDownSet downSet(rig.Dlg().Settings.Params(SITE_RENREN), &window);
  ok &= ShowAndSave(&downSet, folder, QStringLiteral("download-settings"));
  CDlgSaveSet saveSet(rig.Dlg().Settings.Rule(SITE_RENREN), &window);
  ok &= ShowAndSave(&saveSet, folder, QStringLiteral("naming-settings"));
  CAboutDlg about(&window);
  ok &= ShowAndSave(&about, folder, QStringLiteral("about-box"));

  window.close();
  return ok ? 0 : 1;
}
