#pragma once
// The selected cells as text for the clipboard and for dragging out.

#include <QString>

namespace lumvane {

class CGridCtrl;

// Tab-separated cells of the selected span, lines joined by "\r\n"; cells
// of the span that are not selected give empty fields and hidden (zero
// width) columns give nothing. Empty when nothing is selected.
QString SelectionText(const CGridCtrl& grid);

}  // namespace lumvane
