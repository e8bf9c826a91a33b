#include "window/StartupSplash.h"

#include "splash/SplashScreenEx.h"

namespace lumvane {
namespace {

constexpr char16_t kSplashText[] = u"正在读取配置，请稍候……";
// The splash picture's colour that is cut away from the window's shape.
constexpr QRgb kSplashTransparent = qRgb(212, 120, 120);

}  // namespace

CSplashScreenEx* CreateStartupSplash(QWidget* owner) {
  auto* splash =
      new CSplashScreenEx(owner, QString::fromUtf16(kSplashText), 0, CSS_FADEIN | CSS_FADEOUT | CSS_CENTERSCREEN);
  // Without its picture the splash has no size and shows nothing; start-up
  // goes on all the same.
  if (splash->SetBitmap(QImage(QStringLiteral(":/splash.png")), kSplashTransparent)) {
    QFont font = splash->font();
    font.setPointSize(10);
    splash->SetTextFont(font);
    splash->SetTextRect(QRect(QPoint(30, 50), QPoint(291, 160)));
    splash->SetTextColor(Qt::white);
    splash->SetTextFormat(Qt::AlignVCenter | Qt::TextWordWrap);
  }
  return splash;
}

}  // namespace lumvane
