#pragma once
// The grid's 0x00BBGGRR colour words as Qt colours, and the desktop's
// colours for the grid taken from a palette.

#include <QColor>
#include <QPalette>

#include "table/GridColor.h"

namespace lumvane {

inline QColor ToQColor(GridColor colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                static_cast<int>(colour >> 16 & 0xFF));
}

inline GridColor ToGridColor(const QColor& colour) { return RgbColor(colour.red(), colour.green(), colour.blue()); }

inline GridSystemColors SystemColorsFrom(const QPalette& palette) {
  GridSystemColors colors;
  colors.windowText = ToGridColor(palette.color(QPalette::Active, QPalette::WindowText));
  colors.window = ToGridColor(palette.color(QPalette::Active, QPalette::Base));
  colors.face3d = ToGridColor(palette.color(QPalette::Active, QPalette::Button));
  colors.shadow3d = ToGridColor(palette.color(QPalette::Active, QPalette::Mid));
  colors.highlight = ToGridColor(palette.color(QPalette::Active, QPalette::Highlight));
  colors.highlightText = ToGridColor(palette.color(QPalette::Active, QPalette::HighlightedText));
  return colors;
}

}  // namespace lumvane
