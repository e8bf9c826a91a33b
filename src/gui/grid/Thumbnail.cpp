#include "grid/Thumbnail.h"

namespace lumvane {

QImage MakeThumbnail(const QImage& source, int width, int height) {
  if (source.isNull() || width <= 0 || height <= 0) {
    return {};
  }
  // Opaque pictures stay opaque; the list shows covers, not cut-outs.
  const QImage::Format format = source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  return source.convertToFormat(format).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace lumvane
