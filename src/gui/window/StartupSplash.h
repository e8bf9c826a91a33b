#pragma once
// The splash the window shows while the start-up configuration is fetched.

class QWidget;

namespace lumvane {

class CSplashScreenEx;

// Made as the window makes it (picture, text, font, colours), not yet shown.
CSplashScreenEx* CreateStartupSplash(QWidget* owner);

}  // namespace lumvane
