/*
 * Maps DT_ format bits to Qt text flags, and always adds TextHideMnemonic.
 */
#include "grid/DrawTextAlignment.h"

#include <Qt>

#include "table/DrawTextFlags.h"

namespace lumvane {

// Centre wins over right, and left is the fallback, so DT_CENTER|DT_RIGHT gives AlignHCenter. Text
// that is not single-line is always placed at the top.
int DrawTextAlignment(quint32 format) {
  int flags = Qt::TextHideMnemonic;
  if (format & DT_CENTER) {
    flags |= Qt::AlignHCenter;
  } else if (format & DT_RIGHT) {
    flags |= Qt::AlignRight;
  } else {
    flags |= Qt::AlignLeft;
  }
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  if (singleLine && (format & DT_VCENTER)) {
    flags |= Qt::AlignVCenter;
  } else if (singleLine && (format & DT_BOTTOM)) {
    flags |= Qt::AlignBottom;
  } else {
    flags |= Qt::AlignTop;
  }
  if (!singleLine && (format & DT_WORDBREAK)) {
    flags |= Qt::TextWordWrap;
  }
  return flags;
}

}  // namespace lumvane
