#pragma once
// The window shape of a picture: every pixel but those of the transparent
// colour.

#include <QImage>
#include <QRegion>

namespace lumvane {

QRegion BitmapToRegion(const QImage& image, QRgb transparent, QRgb tolerance);

}  // namespace lumvane
