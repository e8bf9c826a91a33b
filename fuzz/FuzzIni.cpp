// Hand-edited INI files of any content and encoding: sections and keys are
// found without regard to case, and numbers read without failing.

#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "settings/Ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
  FuzzInput input(data, size);
  const QString section = input.Text();
  const QString key = input.Text();
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(input.Piece());
  }
  const CIni ini(path);
  const QString value = ini.GetString(section, key, QStringLiteral("\x01"));
  FuzzCheck(value == ini.GetString(section.toUpper(), key.toLower(), QStringLiteral("\x01")),
            "sections and keys compare without regard to case");
  ini.GetNumber(section, key, 7);
  for (const auto& [name, entry] : ini.Entries(section)) {
    ini.GetString(section, name);
    ini.GetNumber(section, name, 0);
  }
  return 0;
}
