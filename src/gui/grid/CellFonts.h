#pragma once
// A cell's font value as a Qt font and back.

#include <QFont>

#include "table/CellFont.h"

namespace lumvane {

QFont ToQFont(const CellFont& font);
CellFont FromQFont(const QFont& font);

}  // namespace lumvane
