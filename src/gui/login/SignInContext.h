#pragma once
// What the sign-in window needs from the program: the HTTP session (its
// cookie jar and connect-to mapping) and ProgramFolder, under which the
// browser keeps its profile ("webengine/"). Owns that profile and the
// bridge that makes its cookies the jar's. One per program, made and used
// on the UI thread, and gone before the application object.

#include <QPointer>
#include <QString>
#include <memory>

class QWebEngineProfile;
class QWidget;

namespace lumvane {

class CDlgWebOpen;
class CookieBridge;
class HttpSession;

class SignInContext {
 public:
  SignInContext(HttpSession& http, QString programFolder);
  ~SignInContext();
  SignInContext(const SignInContext&) = delete;
  SignInContext& operator=(const SignInContext&) = delete;

  HttpSession& Http() const { return http_; }
  const QString& ProgramFolder() const { return programFolder_; }

  // The browser's profile, made on first use: the session's connect-to
  // mapping becomes the browser's host resolver rules (they must be set
  // before the first browser of the process starts), and its cookies are
  // bridged to the jar. Cookies are kept by the jar alone: the profile keeps
  // its cache and site data under ProgramFolder + "webengine/", and its
  // cookies only in memory.
  QWebEngineProfile& Profile();
  // Puts the jar's cookies into the browser; done as each window opens.
  void PushJar();

  // The window RunSignInWindow shows now, or null.
  CDlgWebOpen* OpenWindow() const { return open_; }
  // Closes that window as the user would: the main window is closing.
  void CloseWindow();

 private:
  friend int RunSignInWindow(QWidget*, const QString&, SignInContext&);

  HttpSession& http_;
  const QString programFolder_;
  std::unique_ptr<QWebEngineProfile> profile_;
  CookieBridge* bridge_ = nullptr;  // the profile's child
  QPointer<CDlgWebOpen> open_;
};

}  // namespace lumvane
