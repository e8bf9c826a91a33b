/*
 * Picks the jar lines that a request to an address would send, and joins them into one Cookie
 * header value. Each line must pass the cookie-file checks and must not be expired. It is then
 * parsed into a Cookie holding its domain (lowercased, leading dot removed), subdomain flag, path
 * and name=value pair. The cookie is then matched by host, path and secure flag. The matches are
 * ordered longest path first and joined with "; ".
 */
#include "web/CookieHeader.h"

#include <QUrl>
#include <algorithm>
#include <vector>

#include "web/CookieFile.h"

namespace lumvane {
namespace {

constexpr QByteArrayView kHttpOnlyPrefix = "#HttpOnly_";

struct Cookie {
  QByteArray domain;
  bool subdomains = false;
  QByteArray path;
  bool secure = false;
  QByteArray pair;
};

Cookie ParseCookie(QByteArrayView line) {
  if (line.startsWith(kHttpOnlyPrefix)) line = line.sliced(kHttpOnlyPrefix.size());
  const QList<QByteArray> fields = line.toByteArray().split('\t');
  Cookie cookie;
  // Indexing up to fields[6] relies on the caller having checked the line with IsCookieLine, which
  // requires exactly seven fields.
  cookie.domain = fields[0].toLower();
  if (cookie.domain.startsWith('.')) cookie.domain.remove(0, 1);
  cookie.subdomains = fields[1].toUpper() == "TRUE";
  cookie.path = fields[2].isEmpty() ? QByteArray("/") : fields[2];
  cookie.secure = fields[3].toUpper() == "TRUE";
  cookie.pair = fields[5] + '=' + fields[6];
  return cookie;
}

bool DomainMatches(const Cookie& cookie, const QByteArray& host) {
  // Example: domain example.com with subdomains allowed matches img.example.com, but not
  // badexample.com, because the suffix must include the dot.
  return host == cookie.domain || (cookie.subdomains && host.endsWith(QByteArray('.' + cookie.domain)));
}

// A cookie path covers the request path when it is the same, or a prefix
// that ends at a "/" of the request path.
bool PathMatches(const QByteArray& cookiePath, const QByteArray& requestPath) {
  if (!requestPath.startsWith(cookiePath)) return false;
  // Example: cookie path /a matches /a, /a/ and /a/b, but not /ab; the path /a/ matches /a/b
  // through its own trailing slash.
  return requestPath.size() == cookiePath.size() || cookiePath.endsWith('/') ||
         requestPath.at(cookiePath.size()) == '/';
}

}  // namespace

QString CookieHeaderValue(const QList<QByteArray>& cookieLines, const QString& url, qint64 nowUtcSeconds) {
  const QUrl address(url, QUrl::TolerantMode);
  const QByteArray host = address.host(QUrl::FullyEncoded).toLower().toLatin1();
  if (host.isEmpty()) return {};
  QByteArray path = address.path(QUrl::FullyEncoded).toLatin1();
  if (path.isEmpty()) path = "/";
  const bool https = address.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
  std::vector<Cookie> chosen;
  for (const QByteArray& line : cookieLines) {
    if (!IsCookieLine(line) || IsExpiredCookieLine(line, nowUtcSeconds)) continue;
    Cookie cookie = ParseCookie(line);
    if (DomainMatches(cookie, host) && PathMatches(cookie.path, path) && (https || !cookie.secure))
      chosen.push_back(std::move(cookie));
  }
  // The sort is stable, so cookies with paths of equal length keep their order in the jar.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const Cookie& a, const Cookie& b) { return a.path.size() > b.path.size(); });
  QByteArray value;
  for (const Cookie& cookie : chosen) value += (value.isEmpty() ? "" : "; ") + cookie.pair;
  return QString::fromUtf8(value);
}

}  // namespace lumvane
