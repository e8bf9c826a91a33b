/*
 * Clamps the cut length into the text and steps back one unit rather than split a surrogate pair.
 */
#include "text/TextCut.h"

namespace lumvane {

QStringView CutWhole(QStringView text, qsizetype maxLength) {
  qsizetype length = qBound<qsizetype>(0, maxLength, text.size());
  if (length > 0 && text[length - 1].isHighSurrogate()) --length;
  return text.first(length);
}

}  // namespace lumvane
