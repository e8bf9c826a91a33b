/*
 * Converts between the table's CellFont value and QFont, in both directions, with a 9-point
 * fallback for unset sizes.
 */
#include "grid/CellFonts.h"

#include <algorithm>

namespace lumvane {

// A weight is rounded down to a multiple of 10 and clamped to 100–900. For example, 453 becomes
// 450 and 50 becomes 100.
QFont ToQFont(const CellFont& font) {
  QFont qfont(font.family);
  qfont.setPointSize(font.pointSize > 0 ? font.pointSize : 9);
  qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight / 10 * 10, 100, 900)));
  qfont.setItalic(font.italic);
  return qfont;
}

CellFont FromQFont(const QFont& font) {
  CellFont cell;
  cell.family = font.family();
  cell.pointSize = font.pointSize() > 0 ? font.pointSize() : 9;
  cell.weight = font.weight();
  cell.italic = font.italic();
  return cell;
}

}  // namespace lumvane
