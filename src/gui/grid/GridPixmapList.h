#pragma once
// The pictures cells show, all of one size: the thumbnail view's covers.
// Lives on the UI thread with the widget that paints them.

#include <QImage>
#include <QPixmap>
#include <vector>

#include "table/GridImageList.h"

namespace lumvane {

class GridPixmapList : public GridImageList {
 public:
  explicit GridPixmapList(QSize size) : size_(size) {}

  // Adds `image`, stretched to the list's size when it has another, and
  // returns its index; -1 for a null image.
  int Add(const QImage& image);
  void Clear() { pixmaps_.clear(); }
  int Count() const { return static_cast<int>(pixmaps_.size()); }
  QSize Size() const { return size_; }
  // Null when the list has no picture `image`.
  const QPixmap* Pixmap(int image) const;

  std::optional<QSize> ImageSize(int image) const override;

 private:
  QSize size_;
  std::vector<QPixmap> pixmaps_;
};

}  // namespace lumvane
