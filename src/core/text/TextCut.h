#pragma once
// Cutting texts to a number of UTF-16 units without leaving half a
// character behind.

#include <QStringView>

namespace lumvane {

// The first `maxLength` units of `text`, less a high surrogate left without
// its partner at the end.
QStringView CutWhole(QStringView text, qsizetype maxLength);

}  // namespace lumvane
