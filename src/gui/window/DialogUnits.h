#pragma once
// The dialog template's units on the screen: 1.5 pixels across, 1.625
// down, so that the window is as large as the template's font made it.

#include <QRect>

class QWidget;

namespace lumvane {

inline constexpr int kDialogWidthUnits = 471;
inline constexpr int kDialogHeightUnits = 323;

QSize DialogUnitsToPixels(QSize units);
QRect DialogUnitsToPixels(const QRect& units);
// Places `widget` at `units`; a control that needs more height for its
// font than the template gives keeps its vertical centre.
void PlaceControl(QWidget* widget, const QRect& units);

}  // namespace lumvane
