#pragma once
// One page of an album's picture list in the V7 shape: JSON entries split
// at "position":, each naming its picture's address.

#include <QString>

#include "download/PicturePage.h"

namespace lumvane {

// Pictures asked for per page.
inline constexpr int kV7PageSize = 40;

// The address of the album's V7 list page `page` (1-based).
QString V7PictureListAddress(const QString& albumUrl, int page);
// A page without entries (or an empty one) is the last.
PicturePage ParseV7PictureListPage(const QString& text);

}  // namespace lumvane
