#pragma once
// The shape of a picture: every pixel except those of one colour, as a
// region of one-row rectangles.

#include <QImage>
#include <QRegion>

namespace lumvane {

// Rows are scanned from the bottom row up and each from left to right. A
// pixel outside `transparent` (each channel within transparent to
// transparent + tolerance) starts a run; the run ends before the next
// transparent pixel, or with the last column, which it then includes
// whatever its colour. Empty for a null image.
QRegion BitmapToRegion(const QImage& image, QRgb transparent, QRgb tolerance);

}  // namespace lumvane
