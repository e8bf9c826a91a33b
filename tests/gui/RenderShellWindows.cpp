// Renders the start-up shell's windows as a person sees them, to PNG files:
// the splash over a desktop-coloured backdrop (its cut-away parts show the
// backdrop), both settings dialogs, the about box and the naming help.
// Used by scripts/render-shell-windows.sh.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop/AppIcon.h"
#include "dialog/AboutDlg.h"
#include "dialog/DlgDownSet.h"
#include "dialog/DlgSaveSet.h"
#include "splash/SplashPicture.h"
#include "splash/SplashScreenEx.h"

using namespace lumvane;

namespace {

// The window with its frame as the screen shows it, or the widget alone
// where the platform cannot grab the screen.
QPixmap Grab(QWidget& window) {
  QApplication::processEvents();
  QTest::qWait(100);
  const QRect frame = window.frameGeometry();
  QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  return shot.isNull() ? window.grab() : shot;
}

bool Save(QWidget& window, const QString& file) {
  window.show();
  return QTest::qWaitForWindowExposed(&window) && Grab(window).save(file);
}

// The splash as it stands on a desktop: the backdrop where it is cut away.
bool SaveSplash(const QString& file) {
  QWidget backdrop(nullptr, Qt::FramelessWindowHint);
  backdrop.setStyleSheet(QStringLiteral("background: #6d7f8c;"));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  backdrop.setGeometry(QRect(screen.center() - QPoint(200, 130), QSize(400, 260)));
  backdrop.show();
  if (!QTest::qWaitForWindowExposed(&backdrop)) return false;

  CSplashScreenEx splash(nullptr, SplashText(), 0, CSS_CENTERSCREEN);
  splash.SetBitmap(SplashPicture(), kSplashTransparent);
  QFont font = splash.font();
  font.setPointSize(10);
  splash.SetTextFont(font);
  splash.SetTextRect(QRect(QPoint(30, 50), QPoint(290, 159)));
  splash.SetTextColor(Qt::white);
  splash.SetTextFormat(0x14);
  splash.Show();
  if (!QTest::qWaitForWindowExposed(&splash)) return false;
  QPixmap shot = Grab(backdrop);
  if (QGuiApplication::platformName() == u"offscreen") {
    // No screen to grab: lay the masked splash over the backdrop by hand.
    QPainter painter(&shot);
    painter.setClipRegion(splash.mask().translated(splash.pos() - backdrop.pos()));
    painter.drawPixmap(splash.pos() - backdrop.pos(), splash.grab());
  }
  return shot.save(file);
}

// Grabs the message box `trigger` opens and closes it; gives up after 5 s,
// so the render never hangs.
bool SaveNextModal(const QString& file, const std::function<void()>& trigger) {
  bool saved = false;
  int looks = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr && ++looks < 100) return;
    answer.stop();
    if (box == nullptr) return;
    saved = Grab(*box).save(file);
    box->accept();
  });
  answer.start(50);
  trigger();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(LumvaneIcon());
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);
  bool saved = SaveSplash(folder + "/splash.png");

  DownloadParams params;
  CDlgDownSet downSet(params, nullptr);
  saved = Save(downSet, folder + "/download-settings.png") && saved;

  SaveRule rule;
  rule.prefix = QStringLiteral("?3_");
  rule.folderSuffix = QStringLiteral("_?9");
  CDlgSaveSet saveSet(rule, nullptr);
  saved = Save(saveSet, folder + "/naming-settings.png") && saved;

  CAboutDlg about(nullptr);
  saved = Save(about, folder + "/about.png") && saved;

  // The naming help and the settings dialog's refusal, as the link and OK
  // show them.
  saved = SaveNextModal(folder + "/naming-help.png",
                        [&] {
                          QWidget* link = saveSet.Control(CDlgSaveSet::IDC_NAMING_HELP);
                          QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
                        }) &&
          saved;
  saved = SaveNextModal(folder + "/parameter-error.png",
                        [&] {
                          QWidget* threads = downSet.Control(CDlgDownSet::IDC_THREAD_COUNT);
                          QTest::keyClick(threads, Qt::Key_A, Qt::ControlModifier);
                          QTest::keyClicks(threads, QStringLiteral("16"));
                          QTest::mouseClick(downSet.Control(CDlgDownSet::IDC_OK), Qt::LeftButton);
                        }) &&
          saved;
  return saved ? 0 : 1;
}
