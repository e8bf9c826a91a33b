/*
 * Converts cookies between the browser's QNetworkCookie form and the jar's tab-separated lines, in
 * both directions. JarLine and JarRemovalLine both build their lines through Line, which refuses
 * any field that could break a line apart. JarLineKey gives the key that the two stores share.
 * BrowserCookieFromJarLine turns a jar line back into a cookie and the address it counts as set
 * by.
 */
#include "login/BrowserCookies.h"

#include <QDateTime>

#include "web/CookieFile.h"

namespace lumvane {
namespace {

constexpr QByteArrayView kHttpOnlyPrefix = "#HttpOnly_";

// A tab would shift the fields that follow it, and a line break or NUL would end the line early.
bool FitsAField(const QByteArray& text) {
  return !text.contains('\t') && !text.contains('\n') && !text.contains('\r') && !text.contains('\0');
}

QByteArray Line(const QNetworkCookie& cookie, qint64 expiry) {
  const QByteArray domain = cookie.domain().toUtf8();
  const QByteArray path = cookie.path().isEmpty() ? QByteArray("/") : cookie.path().toUtf8();
  if (domain.isEmpty() || cookie.name().isEmpty() || !FitsAField(domain) || !FitsAField(path) ||
      !FitsAField(cookie.name()) || !FitsAField(cookie.value()))
    return {};
  // An empty path is written as "/". For example, a host-only, non-secure session cookie sid=abc
  // for example.com gives "example.com TAB FALSE TAB / TAB FALSE TAB 0 TAB sid TAB abc".
  const QByteArray line = (cookie.isHttpOnly() ? kHttpOnlyPrefix.toByteArray() : QByteArray()) + domain + '\t' +
                          (domain.startsWith('.') ? "TRUE" : "FALSE") + '\t' + path + '\t' +
                          (cookie.isSecure() ? "TRUE" : "FALSE") + '\t' + QByteArray::number(expiry) + '\t' +
                          cookie.name() + '\t' + cookie.value();
  // The built line must also pass IsCookieLine, the same check that BrowserCookieFromJarLine
  // starts with.
  return IsCookieLine(line) ? line : QByteArray();
}

}  // namespace

QByteArray JarLine(const QNetworkCookie& cookie) {
  // A cookie that expires within the epoch's first second is still not a
  // session cookie (0).
  const qint64 expiry = cookie.isSessionCookie() ? 0 : std::max<qint64>(1, cookie.expirationDate().toSecsSinceEpoch());
  return Line(cookie, expiry);
}

// The domain, path and name are the same as JarLine's, so the line has the same key; only the
// expiry differs, set to one second after the epoch.
QByteArray JarRemovalLine(const QNetworkCookie& cookie) { return Line(cookie, 1); }

QByteArray JarLineKey(QByteArrayView line) {
  // The prefix is dropped so that the HTTP-only and plain lines of one cookie share a key. A line
  // of fewer than six fields has the empty key.
  if (line.startsWith(kHttpOnlyPrefix)) line = line.sliced(kHttpOnlyPrefix.size());
  const QList<QByteArray> fields = line.toByteArray().split('\t');
  if (fields.size() < 6) return {};
  return fields[0] + '\t' + fields[2] + '\t' + fields[5];
}

std::optional<BrowserCookie> BrowserCookieFromJarLine(QByteArrayView line) {
  if (!IsCookieLine(line)) return std::nullopt;
  const bool httpOnly = line.startsWith(kHttpOnlyPrefix);
  if (httpOnly) line = line.sliced(kHttpOnlyPrefix.size());
  const QList<QByteArray> fields = line.toByteArray().split('\t');
  const QByteArray& domain = fields[0];
  const bool tailmatch = fields[1] == "TRUE";
  const QByteArray path = fields[2].isEmpty() ? QByteArray("/") : fields[2];
  const bool secure = fields[3] == "TRUE";
  const qint64 expiry = fields[4].toLongLong();
  // A leading "." only marks a domain cookie, and the host is what follows it. A domain of just
  // "." leaves no host, and so no cookie.
  const QByteArray host = domain.startsWith('.') ? domain.sliced(1) : domain;
  if (host.isEmpty()) return std::nullopt;

  BrowserCookie result;
  QNetworkCookie& cookie = result.cookie;
  cookie.setName(fields[5]);
  cookie.setValue(fields[6]);
  cookie.setPath(QString::fromUtf8(path));
  cookie.setSecure(secure);
  cookie.setHttpOnly(httpOnly);
  // Expiry 0 sets no date, so the cookie stays a session cookie, as JarLine wrote it.
  if (expiry != 0) cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(expiry, Qt::UTC));
  if (tailmatch) cookie.setDomain(u'.' + QString::fromUtf8(host));
  result.origin =
      QUrl(QString::fromLatin1(secure ? "https://" : "http://") + QString::fromUtf8(host) + QString::fromUtf8(path));
  if (!result.origin.isValid() || result.origin.host().isEmpty()) return std::nullopt;
  return result;
}

}  // namespace lumvane
