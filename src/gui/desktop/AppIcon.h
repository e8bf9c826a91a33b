#pragma once
// The program's icon, drawn by the program at any size: the window's icon,
// the about box's, and the hicolor icons the install puts in place.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace lumvane {

// The desktop's name of the program: its desktop entry, icon and metadata.
inline constexpr char kAppId[] = "net.lumvane.Lumvane";
// Sizes of the hicolor icons.
QList<int> AppIconSizes();

// Square, transparent around a rounded tile; needs no application object.
QImage LumvaneIconImage(int size);
QIcon LumvaneIcon();

}  // namespace lumvane
