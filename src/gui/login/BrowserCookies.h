#pragma once
// Cookies between the browser's store (QNetworkCookie) and the HTTP
// client's jar (Netscape lines: "domain TAB tailmatch TAB path TAB secure
// TAB expires TAB name TAB value", "#HttpOnly_" before an HTTP-only
// cookie's domain). A domain cookie's domain starts with "." in both; a
// host-only cookie names its host.

#include <QByteArray>
#include <QNetworkCookie>
#include <QUrl>
#include <optional>

namespace lumvane {

// The jar's line for a cookie of the browser; empty when it cannot be one
// (no domain or name, a line break or tab in a field). A session cookie
// gets the expiry 0.
QByteArray JarLine(const QNetworkCookie& cookie);
// The line that takes that cookie out of the jar: the same cookie, expired
// long ago.
QByteArray JarRemovalLine(const QNetworkCookie& cookie);
// What identifies the cookie of a jar line in both stores: its domain,
// path and name.
QByteArray JarLineKey(QByteArrayView line);

// A jar cookie as the browser's store takes it: the cookie and the address
// it counts as set by (a host-only cookie gets no domain, so that it stays
// host-only).
struct BrowserCookie {
  QNetworkCookie cookie;
  QUrl origin;
};
// nullopt for a malformed line.
std::optional<BrowserCookie> BrowserCookieFromJarLine(QByteArrayView line);

}  // namespace lumvane
