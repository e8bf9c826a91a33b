#pragma once
// Album covers scaled to the thumbnail view's picture size.

#include <QImage>

namespace lumvane {

inline constexpr int kThumbnailWidth = 113;
inline constexpr int kThumbnailHeight = 120;

// The whole of `source` stretched onto width × height pixels (the aspect
// ratio is not kept), smoothed. A null or empty source gives a null image.
QImage MakeThumbnail(const QImage& source, int width, int height);

}  // namespace lumvane
