#pragma once
// A file or folder dropped on the window names the save folder.

#include <QString>

namespace lumvane {

// The save folder, ending with "/", that a dropped `path` names: a folder
// is taken as it is; a file gives the folder it lies in. A path that names
// nothing on disk is judged by its name: with a "." in its last part it is
// taken for a file. Empty for an empty path.
QString DroppedSaveFolder(const QString& path);

}  // namespace lumvane
