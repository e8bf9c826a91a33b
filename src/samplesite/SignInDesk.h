#pragma once
// The site's sign-in: the form on the main host, the session cookie it
// hands out, and the sessions the site remembers. Pages and pictures that
// need a signed-in visitor send everyone else to the form, which leads back
// to them after signing in. Thread-safe: every connection thread asks it.

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <mutex>

#include "samplesite/HttpResponder.h"
#include "samplesite/SampleSiteContent.h"

namespace lumvane {

class SignInDesk {
 public:
  // The session cookie's name.
  static constexpr char kCookieName[] = "sid";
  // How long "下次自动登录" keeps the cookie: 30 days.
  static constexpr int kRememberSeconds = 30 * 24 * 3600;

  explicit SignInDesk(const SampleSiteContent& content) : content_(content) {}

  // Answers the main host's "/", "/login", "/home" and "/logout"; false,
  // with nothing sent, for any other request.
  bool Serve(QByteArrayView host, const HttpRequest& request, HttpResponder& responder);
  // Whether the request carries the cookie of a session the site remembers.
  bool SignedIn(const HttpRequest& request) const;
  // A redirect to the sign-in form, which comes back to the address asked
  // for once signed in.
  static void SendToSignIn(const HttpRequest& request, HttpResponder& responder);

  // Whether a picture that needs signing in may go out for `request`: a
  // signed-in request is admitted and counted against the limit below.
  bool AdmitPicture(const HttpRequest& request);
  // From now on only `count` more such pictures are admitted before the
  // site forgets every session (a negative count: no limit).
  void EndSessionsAfterPictures(int count);
  // Forgets every session, as when they time out on the site.
  void EndSessions();

 private:
  void ServeForm(const HttpRequest& request, HttpResponder& responder);
  void SendSignedIn(const QByteArray& returnAddress, bool remember, HttpResponder& responder);

  const SampleSiteContent& content_;
  mutable std::mutex mutex_;
  QSet<QByteArray> sessions_;
  int picturesLeft_ = -1;
};

// The value of form field `name` in an application/x-www-form-urlencoded
// body, decoded; null when absent.
QByteArray FormValue(QByteArrayView body, QByteArrayView name);
// The value of cookie `name` in a Cookie header; null when absent.
QByteArray CookieValue(QByteArrayView header, QByteArrayView name);

}  // namespace lumvane
