#include "splash/BitmapToRegion.h"

namespace lumvane {

QRegion BitmapToRegion(const QImage& image, QRgb /*transparent*/, QRgb /*tolerance*/) { return QRegion(image.rect()); }

}  // namespace lumvane
