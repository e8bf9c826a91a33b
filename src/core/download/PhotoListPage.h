#pragma once
// One photo page of an album, whose "list" holds the photos around it, each
// with its position (counting down to 1, the album's last photo) and a
// link; the walk follows the link of the last photo listed.

#include <QString>

#include "download/PicturePage.h"

namespace lumvane {

// `albumName` describes photos without a title. The page is the last when
// it lists nothing or reaches position 1, which ends the list there.
PicturePage ParsePhotoListPage(const QString& text, const QString& albumName = {});

}  // namespace lumvane
