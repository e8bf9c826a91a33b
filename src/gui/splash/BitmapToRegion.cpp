/*
 * Turns a picture into a window shape: each row, from the bottom up, becomes one-pixel-high
 * rectangles over its runs of pixels outside a colour range, and the rows are united into one
 * region. ColourRange holds that range and answers the test for every pixel.
 */
#include "splash/BitmapToRegion.h"

#include <QList>
#include <algorithm>

namespace lumvane {
namespace {

class ColourRange {
 public:
  // The upper bound adds the tolerance per channel, clamped at 255: red 212 plus 50 gives 255, and
  // tolerance 0 leaves just the one colour.
  ColourRange(QRgb low, QRgb tolerance)
      : low_(low),
        high_(qRgb(std::min(255, qRed(low) + qRed(tolerance)), std::min(255, qGreen(low) + qGreen(tolerance)),
                   std::min(255, qBlue(low) + qBlue(tolerance)))) {}

  bool Contains(QRgb pixel) const {
    return Within(qRed(pixel), qRed(low_), qRed(high_)) && Within(qGreen(pixel), qGreen(low_), qGreen(high_)) &&
           Within(qBlue(pixel), qBlue(low_), qBlue(high_));
  }

 private:
  static bool Within(int value, int low, int high) { return value >= low && value <= high; }
  QRgb low_;
  QRgb high_;
};

}  // namespace

QRegion BitmapToRegion(const QImage& image, QRgb transparent, QRgb tolerance) {
  QRegion region;
  if (image.isNull()) return region;
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  const ColourRange cut(transparent, tolerance);
  const int width = pixels.width();
  QList<QRect> runs;
  for (int y = pixels.height() - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    runs.clear();
    int start = -1;
    for (int x = 0; x < width; ++x) {
      if (start < 0) {
        if (cut.Contains(row[x])) continue;
        start = x;
      } else if (cut.Contains(row[x]) && x < width - 1) {
        runs.append(QRect(start, y, x - start, 1));
        start = -1;
        continue;
      }
      if (x == width - 1) runs.append(QRect(start, y, x - start + 1, 1));
    }
    // One row's runs are sorted and apart, so they form a region at once;
    // uniting row by row keeps large pictures cheap.
    QRegion rowRegion;
    rowRegion.setRects(runs.constData(), static_cast<int>(runs.size()));
    region += rowRegion;
  }
  return region;
}

}  // namespace lumvane
