#pragma once
// The splash's picture, drawn by the program: 300 × 167 pixels, everything
// outside its shape in the colour the splash cuts away.

#include <QImage>
#include <QString>

namespace lumvane {

inline constexpr QRgb kSplashTransparent = 0xFFD47878;  // red 212, green 120, blue 120
inline constexpr int kSplashWidth = 300;
inline constexpr int kSplashHeight = 167;

QImage SplashPicture();
// The text the main window shows over the picture while it starts.
QString SplashText();

}  // namespace lumvane
