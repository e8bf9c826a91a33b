/*
 * Keeps a list of same-size pixmaps: Add fits each image to the list's size before converting it,
 * and lookups by index give null or no size outside the list.
 */
#include "grid/GridPixmapList.h"

#include "grid/Thumbnail.h"

namespace lumvane {

int GridPixmapList::Add(const QImage& image) {
  if (image.isNull()) {
    return -1;
  }
  const QImage fitted = image.size() == size_ ? image : MakeThumbnail(image, size_.width(), size_.height());
  pixmaps_.push_back(QPixmap::fromImage(fitted));
  // The new pixmap's index; the first Add returns 0.
  return Count() - 1;
}

const QPixmap* GridPixmapList::Pixmap(int image) const {
  return image >= 0 && image < Count() ? &pixmaps_[static_cast<size_t>(image)] : nullptr;
}

std::optional<QSize> GridPixmapList::ImageSize(int image) const {
  if (const QPixmap* pixmap = Pixmap(image)) {
    return pixmap->size();
  }
  return std::nullopt;
}

}  // namespace lumvane
