/*
 * Mirrors cookies both ways between the browser's cookie store and the HTTP session's jar, keyed
 * by JarLineKey. The store's reports arrive at OnAdded and OnRemoved. Additions reach the jar and
 * are saved at once, while removals wait for the event loop's next turn, when TakeOutRemoved
 * writes them as expired lines. PushJar goes the other way, from the jar to the browser.
 */
#include "login/CookieBridge.h"

#include <QTimer>
#include <QWebEngineCookieStore>

#include "login/BrowserCookies.h"
#include "web/HttpSession.h"

namespace lumvane {

CookieBridge::CookieBridge(QWebEngineCookieStore& store, HttpSession& http, QObject* parent)
    : QObject(parent), store_(store), http_(http) {
  connect(&store_, &QWebEngineCookieStore::cookieAdded, this, &CookieBridge::OnAdded);
  connect(&store_, &QWebEngineCookieStore::cookieRemoved, this, &CookieBridge::OnRemoved);
}

void CookieBridge::PushJar() {
  QSet<QByteArray> jarKeys;
  for (const QByteArray& line : http_.ExportCookies()) {
    const std::optional<BrowserCookie> cookie = BrowserCookieFromJarLine(line);
    if (!cookie) continue;
    const QByteArray key = JarLineKey(line);
    jarKeys.insert(key);
    const auto held = browser_.constFind(key);
    // A cookie the browser already holds in exactly this form is not set again.
    if (held != browser_.cend() && JarLine(*held) == line) continue;
    store_.setCookie(cookie->cookie, cookie->origin);
  }
  for (auto held = browser_.cbegin(); held != browser_.cend(); ++held) {
    if (jarKeys.contains(held.key())) continue;
    const std::optional<BrowserCookie> cookie = BrowserCookieFromJarLine(JarLine(*held));
    if (cookie) store_.deleteCookie(cookie->cookie, cookie->origin);
  }
}

void CookieBridge::OnAdded(const QNetworkCookie& cookie) {
  const QByteArray line = JarLine(cookie);
  if (line.isEmpty()) return;
  const QByteArray key = JarLineKey(line);
  browser_.insert(key, cookie);
  // A replaced cookie comes back under its old key, so its pending removal is cancelled.
  removed_.remove(key);
  http_.ImportCookies({line});
  http_.SaveCookies();
}

void CookieBridge::OnRemoved(const QNetworkCookie& cookie) {
  const QByteArray line = JarLine(cookie);
  if (line.isEmpty()) return;
  const QByteArray key = JarLineKey(line);
  browser_.remove(key);
  // Only the first removal of a batch starts the timer; later removals join removed_ until
  // TakeOutRemoved empties it.
  if (removed_.isEmpty()) QTimer::singleShot(0, this, &CookieBridge::TakeOutRemoved);
  removed_.insert(key, cookie);
}

void CookieBridge::TakeOutRemoved() {
  if (removed_.isEmpty()) return;
  QSet<QByteArray> jarKeys;
  for (const QByteArray& line : http_.ExportCookies()) jarKeys.insert(JarLineKey(line));
  QList<QByteArray> lines;
  for (auto removed = removed_.cbegin(); removed != removed_.cend(); ++removed) {
    // Only keys the jar still holds get a removal line. Cookies added again in the meantime have
    // already left removed_.
    if (jarKeys.contains(removed.key())) lines.append(JarRemovalLine(*removed));
  }
  removed_.clear();
  if (lines.isEmpty()) return;
  http_.ImportCookies(lines);
  http_.SaveCookies();
}

}  // namespace lumvane
