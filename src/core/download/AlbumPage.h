#pragma once
// An album's own page: the album's name as the page gives it, and the link
// to its first photo page.

#include <QString>

namespace lumvane {

struct AlbumPageInfo {
  QString name;  // cleaned for use as a folder name
  QString firstPhotoPage;
};

AlbumPageInfo ParseAlbumPage(const QString& text);

}  // namespace lumvane
