#pragma once
// Keeps the sign-in browser's cookies and the HTTP client's jar one store:
// every cookie the browser gets or loses reaches the jar at once, and the
// jar is saved; the jar's cookies are put into the browser before it shows
// a page. Lives on the UI thread, as long as the browser's profile.

#include <QHash>
#include <QNetworkCookie>
#include <QObject>
#include <QSet>

class QWebEngineCookieStore;

namespace lumvane {

class HttpSession;

class CookieBridge : public QObject {
  Q_OBJECT

 public:
  CookieBridge(QWebEngineCookieStore& store, HttpSession& http, QObject* parent = nullptr);

  // Makes the browser hold what the jar holds: puts in the jar's cookies
  // and takes out those the jar no longer has (the HTTP client may have
  // been told to drop them while the window was closed).
  void PushJar();

 private:
  void OnAdded(const QNetworkCookie& cookie);
  void OnRemoved(const QNetworkCookie& cookie);
  void TakeOutRemoved();

  QWebEngineCookieStore& store_;
  HttpSession& http_;
  // What the browser holds, by JarLineKey, as its own reports tell.
  QHash<QByteArray, QNetworkCookie> browser_;
  // Cookies the browser dropped, waiting for the event loop's turn: a
  // cookie the browser replaces is reported as dropped and then added
  // again, and is never taken out of the jar in between.
  QHash<QByteArray, QNetworkCookie> removed_;
};

}  // namespace lumvane
