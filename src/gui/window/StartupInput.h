#pragma once
// What the window takes from its surroundings when it starts: the address
// on the clipboard, the program folder and the first save folder.

#include <QString>

namespace lumvane {

// The address box's first text: the clipboard's text without white space
// at either end, when that leaves 1 to 199 characters; else empty.
QString AddressFromClipboard(const QString& clipboardText);

// The program folder, ending with "/": started from the desktop menu, the
// program's data folder (created when missing); else the current folder.
QString ProgramFolderFor(bool fromDesktop);

// The save-path box's first folder, ending with "/": the program folder,
// unless that lies in the temporary folder, whose contents may go any
// time; then the folder "Tessarine" in the documents folder, created.
QString FirstSaveFolder(const QString& programFolder, const QString& tempFolder, const QString& documentsFolder);

}  // namespace lumvane
