#include "window/StartupSplash.h"

#include "splash/SplashPicture.h"
#include "splash/SplashScreenEx.h"
#include "table/DrawTextFlags.h"

namespace lumvane {

CSplashScreenEx* CreateStartupSplash(QWidget* owner) {
  auto* splash = new CSplashScreenEx(owner, SplashText(), 0, CSS_FADEIN | CSS_FADEOUT | CSS_CENTERSCREEN);
  // Without its picture the splash has no size and shows nothing; start-up
  // goes on all the same.
  if (splash->SetBitmap(SplashPicture(), kSplashTransparent)) {
    QFont font = splash->font();
    font.setPointSize(10);
    splash->SetTextFont(font);
    splash->SetTextRect(QRect(QPoint(30, 50), QPoint(291, 160)));
    splash->SetTextColor(Qt::white);
    splash->SetTextFormat(DT_VCENTER | DT_WORDBREAK);
  }
  return splash;
}

}  // namespace lumvane
