#pragma once
// The property every naming target checks: a file the download would
// write lies inside the save folder.

#include <QDir>
#include <QString>

#include "FuzzInput.h"

namespace lumvane {

inline void CheckInside(const QString& path, const QString& root) {
  const QString clean = QDir::cleanPath(path);
  FuzzCheck(clean.startsWith(QDir::cleanPath(root) + u'/'), "a picture's file lies inside the save folder");
  FuzzCheck(!path.contains(QChar(0)), "a path holds no NUL");
}

}  // namespace lumvane
