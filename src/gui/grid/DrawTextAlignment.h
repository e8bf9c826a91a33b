#pragma once
// A text format word (DT_… flags) as Qt's text drawing flags. As on the
// desktop the flags come from, vertical placement and word breaks exclude
// each other: DT_VCENTER and DT_BOTTOM place single lines only, and
// DT_WORDBREAK wraps only text that is not single-line.

#include <QtGlobal>

namespace lumvane {

int DrawTextAlignment(quint32 format);

}  // namespace lumvane
