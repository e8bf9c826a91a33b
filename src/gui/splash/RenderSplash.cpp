// Writes the splash picture for the program's resources:
//   lumvane-render-splash FILE

#include <QGuiApplication>
#include <QTextStream>

#include "splash/SplashPicture.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);  // the picture's title needs fonts
  if (argc != 2) {
    QTextStream(stderr) << "usage: lumvane-render-splash FILE\n";
    return 1;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  if (!lumvane::SplashPicture().save(file, "PNG")) {
    QTextStream(stderr) << "cannot write " << file << '\n';
    return 1;
  }
  return 0;
}
