// "cookies.txt" of any content: only well-formed cookie lines are taken,
// and what is written back reads the same.

#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "web/CookieFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("cookies.txt"));
  // The whole input becomes the file's content, with no choice bytes or pieces.
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(bytes);
  }
  const QList<QByteArray> lines = ReadCookieFile(path);
  for (const QByteArray& line : lines) {
    FuzzCheck(IsCookieLine(line), "only cookie lines are read");
    IsExpiredCookieLine(line, 1700000000);
  }
  // Raw lines, including those the reader rejected, go to the expiry test with time 0 only to see
  // that it does not crash.
  for (const QByteArray& line : bytes.split('\n')) IsExpiredCookieLine(line, 0);
  // The round trip is checked only when writing succeeds.
  if (WriteCookieFile(path, lines)) FuzzCheck(ReadCookieFile(path) == lines, "written cookies read back the same");
  return 0;
}
