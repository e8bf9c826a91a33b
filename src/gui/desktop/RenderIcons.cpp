// Writes the program's hicolor icons for the install:
//   lumvane-render-icons FOLDER  →  FOLDER/<N>x<N>/apps/<app id>.png

#include <QDir>
#include <QTextStream>

#include "desktop/AppIcon.h"

int main(int argc, char** argv) {
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: lumvane-render-icons FOLDER\n";
    return 1;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : lumvane::AppIconSizes()) {
    // Example: root "out" and size 48 give out/48x48/apps; the second arg fills both %2 places.
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    const QString file = folder + u'/' + QLatin1String(lumvane::kAppId) + u".png";
    // The first folder or file that cannot be written stops the run with exit code 1, and icons
    // already written stay in place.
    if (!QDir().mkpath(folder) || !lumvane::LumvaneIconImage(size).save(file, "PNG")) {
      err << "cannot write " << file << '\n';
      return 1;
    }
  }
  return 0;
}
