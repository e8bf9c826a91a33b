#pragma once
// Whether a picture file ends where its format says it ends. A body whose
// end the transfer cannot vouch for (a close without a length, a length
// shorter than what was sent) would otherwise be kept cut short.

#include <QByteArrayView>

namespace lumvane {

// Bytes of a body's head and tail that PictureEndsWhole needs.
inline constexpr qsizetype kPictureHeadBytes = 8;
inline constexpr qsizetype kPictureTailBytes = 16;

// False for a JPEG without its end-of-image marker, a PNG without its IEND
// chunk and a GIF without its trailer (zero bytes after the end are
// allowed); true for every other content, whose end cannot be told.
bool PictureEndsWhole(QByteArrayView head, QByteArrayView tail);

}  // namespace lumvane
