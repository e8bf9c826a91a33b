/*
 * Reads and writes the cookie jar as Netscape cookie lines, and sorts single lines by their expiry
 * field. Every line is split by Fields, which first drops the HttpOnly marker so that such a line
 * parses like any other. ReadCookieFile keeps only the lines IsCookieLine accepts. WriteCookieFile
 * puts a fixed comment head before the lines and writes the whole text through AtomicFile, so the
 * target is replaced only on a successful commit.
 */
#include "web/CookieFile.h"

#include <QFile>

#include "web/AtomicFile.h"

namespace lumvane {
namespace {

constexpr QByteArrayView kHttpOnlyPrefix = "#HttpOnly_";
constexpr qsizetype kFieldCount = 7;
// Field indexes are 0-based: 0 is the domain, 4 the expiry, 5 the name and 6 the value.
constexpr qsizetype kExpiryField = 4;

constexpr QByteArrayView kFileHead =
    "# Netscape HTTP Cookie File\n"
    "# Lumvane's cookie jar, shared by all its transfers. Edit with care.\n\n";

QList<QByteArray> Fields(QByteArrayView line) {
  if (line.startsWith(kHttpOnlyPrefix)) line = line.sliced(kHttpOnlyPrefix.size());
  return line.toByteArray().split('\t');
}

bool ParseExpiry(const QByteArray& field, qint64& expiry) {
  bool ok = false;
  expiry = field.toLongLong(&ok);
  // A negative or non-numeric expiry is malformed; 0 passes, and it marks a session cookie.
  return ok && expiry >= 0;
}

}  // namespace

bool IsCookieLine(QByteArrayView line) {
  if (line.contains('\n') || line.contains('\r') || line.contains('\0')) return false;
  // Any other comment line is no cookie, even though an HttpOnly cookie line also starts with '#'.
  if (line.startsWith('#') && !line.startsWith(kHttpOnlyPrefix)) return false;
  const QList<QByteArray> fields = Fields(line);
  qint64 expiry;
  return fields.size() == kFieldCount && !fields[0].isEmpty() && !fields[5].isEmpty() &&
         ParseExpiry(fields[kExpiryField], expiry);
}

bool IsSessionCookieLine(QByteArrayView line) {
  const QList<QByteArray> fields = Fields(line);
  qint64 expiry;
  return fields.size() == kFieldCount && ParseExpiry(fields[kExpiryField], expiry) && expiry == 0;
}

bool IsExpiredCookieLine(QByteArrayView line, qint64 nowUtcSeconds) {
  const QList<QByteArray> fields = Fields(line);
  qint64 expiry;
  return fields.size() == kFieldCount && ParseExpiry(fields[kExpiryField], expiry) && expiry != 0 &&
         expiry < nowUtcSeconds;
}

QList<QByteArray> ReadCookieFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines;
  for (QByteArray line : file.readAll().split('\n')) {
    // Without this chop, every line of a file with CRLF line ends would hold a '\r', and
    // IsCookieLine would drop all of them.
    if (line.endsWith('\r')) line.chop(1);
    if (IsCookieLine(line)) lines.append(line);
  }
  return lines;
}

bool WriteCookieFile(const QString& path, const QList<QByteArray>& lines) {
  QByteArray text(kFileHead.data(), kFileHead.size());
  for (const QByteArray& line : lines) text += line + '\n';
  AtomicFile file(path);
  return file.Open(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.Write(text) && file.Commit();
}

}  // namespace lumvane
