/*
 * Derives a save folder from a dropped path, going by the disk when the path exists and by its
 * name otherwise.
 */
#include "window/DroppedFolder.h"

#include <QFileInfo>

namespace lumvane {

QString DroppedSaveFolder(const QString& path) {
  if (path.isEmpty()) return {};
  QString folder = path;
  const QFileInfo info(path);
  const qsizetype slash = path.lastIndexOf(u'/');
  // True only when a "." follows the last slash: "/a/b.jpg" counts as a file name, "/a.b/c" does
  // not (dot at 2, slash at 4).
  const bool looksLikeFile = path.lastIndexOf(u'.') > slash;
  const bool isFile = info.exists() ? !info.isDir() : looksLikeFile;
  if (isFile && slash >= 0) folder = path.left(slash);
  if (!folder.endsWith(u'/')) folder.append(u'/');
  return folder;
}

}  // namespace lumvane
