/*
 * Answers the main host's sign-in, sign-out and home addresses and keeps the set of session ids
 * behind the cookie. A correct POST to the form makes a random id, stores it, and redirects with
 * the cookie to a checked return address. SignedIn and AdmitPicture then look up the cookie's id
 * in that set. Every read and write of the sessions and the picture countdown goes under one
 * mutex, because connection threads call in concurrently. The file also parses form bodies and
 * Cookie headers for these checks.
 */
#include "samplesite/SignInDesk.h"

#include <QRandomGenerator>

#include "samplesite/PageEncoding.h"
#include "samplesite/RequestTarget.h"
#include "samplesite/SampleHosts.h"
#include "samplesite/SignInPages.h"

namespace lumvane {
namespace {

// Redirect targets: the form, and the home page used when no acceptable return address was given.
const QByteArray kSignInUrl = QByteArray("http://") + kMainHost + "/login";
const QByteArray kHomeUrl = QByteArray("http://") + kMainHost + "/home";

QByteArray Decoded(QByteArray text) {
  // Form encoding writes spaces as '+', so they are turned back before percent-decoding. A literal
  // plus arrives as %2B and survives.
  text.replace('+', ' ');
  return QByteArray::fromPercentEncoding(text);
}

void SendPage(const SitePage& page, const HttpRequest& request, HttpResponder& responder) {
  // no-store keeps these pages, which change with the sign-in state, from being reused from a
  // cache.
  HttpHeaders headers{{"Cache-Control", "no-store"}};
  const HttpBody body = EncodePage(page, AcceptsGzip(request.Header("Accept-Encoding")), headers);
  responder.Send(200, headers, body);
}

void Redirect(const QByteArray& location, HttpHeaders headers, HttpResponder& responder) {
  // Headers passed in, such as a Set-Cookie, come before Location and Content-Type. The body links
  // to the same address.
  headers.append(HttpHeader{"Location", location});
  headers.append(HttpHeader{"Content-Type", "text/html; charset=utf-8"});
  responder.Send(302, headers, QByteArray("<html><body><a href=\"" + location + "\">继续</a></body></html>\n"));
}

// Only the site's own addresses are gone back to: the form must not send a
// visitor anywhere a link chose.
bool IsSiteAddress(QByteArrayView address) {
  for (QByteArrayView scheme : {QByteArrayView("http://"), QByteArrayView("https://")}) {
    if (!address.startsWith(scheme)) continue;
    QByteArrayView rest = address.sliced(scheme.size());
    const qsizetype end = rest.indexOf('/');
    const QByteArrayView host = end < 0 ? rest : rest.first(end);
    return SampleHostNames().contains(host.toByteArray().toLower());
  }
  return false;
}

QByteArray NewSessionId() {
  QByteArray id;
  for (int i = 0; i < 4; ++i)
    id += QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
  return id;
}

}  // namespace

QByteArray FormValue(QByteArrayView body, QByteArrayView name) {
  // The first pair whose decoded key matches wins. A key with no '=' gives an empty but non-null
  // value, which tells "present and empty" apart from absent (null).
  for (const QByteArray& pair : body.toByteArray().split('&')) {
    const qsizetype equals = pair.indexOf('=');
    const QByteArray key = Decoded(equals < 0 ? pair : pair.first(equals));
    if (key == name) return equals < 0 ? QByteArray("") : Decoded(pair.sliced(equals + 1));
  }
  return {};
}

QByteArray CookieValue(QByteArrayView header, QByteArrayView name) {
  // Names compare exactly after trimming, the first match wins, and values come back as sent,
  // without decoding.
  for (const QByteArray& part : header.toByteArray().split(';')) {
    const QByteArray pair = part.trimmed();
    const qsizetype equals = pair.indexOf('=');
    if (equals >= 0 && pair.first(equals) == name) return pair.sliced(equals + 1);
  }
  return {};
}

bool SignInDesk::Serve(QByteArrayView host, const HttpRequest& request, HttpResponder& responder) {
  // Any other host falls through to the page router.
  if (host != kMainHost) return false;
  const QByteArray path = request.Path();
  if (path == "/login") {
    ServeForm(request, responder);
  } else if (path == "/" || path == "/home") {
    if (SignedIn(request))
      SendPage(SignedInPage(content_), request, responder);
    else
      SendPage(SignInPage(content_.signIn, QString(), false), request, responder);
  } else if (path == "/logout") {
    {
      std::lock_guard lock(mutex_);
      // Removing an id that is absent or empty changes nothing. The reply then clears the cookie
      // with Max-Age=0 on the same Domain and Path it was set with.
      sessions_.remove(CookieValue(request.Header("Cookie"), kCookieName));
    }
    Redirect(kSignInUrl, {{"Set-Cookie", QByteArray(kCookieName) + "=; Domain=.renren.com; Path=/; Max-Age=0"}},
             responder);
  } else {
    return false;
  }
  return true;
}

void SignInDesk::ServeForm(const HttpRequest& request, HttpResponder& responder) {
  // Any method other than POST just shows the form. The origURL query value is decoded with
  // fromPercentEncoding and kept only if IsSiteAddress accepts it.
  if (request.method != "POST") {
    QByteArray back = RequestTarget(request.target).Query("origURL");
    back = QByteArray::fromPercentEncoding(back);
    SendPage(SignInPage(content_.signIn, QString::fromUtf8(IsSiteAddress(back) ? back : QByteArray()), false), request,
             responder);
    return;
  }
  const QByteArray back = FormValue(request.body, "origURL");
  // An empty configured account refuses every sign-in. Only the typed account is trimmed; the
  // password must match exactly.
  const bool accepted = !content_.signIn.account.isEmpty() &&
                        QString::fromUtf8(FormValue(request.body, "email")).trimmed() == content_.signIn.account &&
                        QString::fromUtf8(FormValue(request.body, "password")) == content_.signIn.password;
  if (!accepted) {
    // A refused sign-in shows the form again with the error, the typed account and the same
    // checked return address.
    SendPage(SignInPage(content_.signIn, QString::fromUtf8(IsSiteAddress(back) ? back : QByteArray()), true,
                        QString::fromUtf8(FormValue(request.body, "email")).trimmed()),
             request, responder);
    return;
  }
  // Any non-empty autoLogin value asks for a lasting cookie. A missing or refused return address
  // leads to the home page.
  SendSignedIn(IsSiteAddress(back) ? back : kHomeUrl, !FormValue(request.body, "autoLogin").isEmpty(), responder);
}

void SignInDesk::SendSignedIn(const QByteArray& returnAddress, bool remember, HttpResponder& responder) {
  const QByteArray id = NewSessionId();
  {
    std::lock_guard lock(mutex_);
    sessions_.insert(id);
  }
  // Without remember the cookie has no Max-Age, so it lasts for the browser session. Its Domain
  // spans the main domain, so the private picture host gets the cookie as well.
  QByteArray cookie = QByteArray(kCookieName) + '=' + id + "; Domain=.renren.com; Path=/; HttpOnly";
  if (remember) cookie += "; Max-Age=" + QByteArray::number(kRememberSeconds);
  Redirect(returnAddress, {{"Set-Cookie", cookie}}, responder);
}

bool SignInDesk::SignedIn(const HttpRequest& request) const {
  const QByteArray id = CookieValue(request.Header("Cookie"), kCookieName);
  std::lock_guard lock(mutex_);
  // The empty check keeps a request with no cookie from matching.
  return !id.isEmpty() && sessions_.contains(id);
}

void SignInDesk::SendToSignIn(const HttpRequest& request, HttpResponder& responder) {
  // The full asked address, host and target together, is percent-encoded into origURL. ServeForm
  // decodes it and only goes back there when the host is one of the site's.
  const QByteArray asked = "http://" + request.host + request.target;
  Redirect(kSignInUrl + "?origURL=" + asked.toPercentEncoding(), {}, responder);
}

bool SignInDesk::AdmitPicture(const HttpRequest& request) {
  const QByteArray id = CookieValue(request.Header("Cookie"), kCookieName);
  std::lock_guard lock(mutex_);
  if (id.isEmpty() || !sessions_.contains(id)) return false;
  // -1 means no limit. With a count of 2, the first admitted picture leaves 1. The second brings
  // the count to 0, clears every session and resets it to -1, yet that second picture is still
  // admitted. The third is refused because its session is gone.
  if (picturesLeft_ > 0 && --picturesLeft_ == 0) {
    sessions_.clear();
    picturesLeft_ = -1;
  }
  return true;
}

void SignInDesk::EndSessionsAfterPictures(int count) {
  std::lock_guard lock(mutex_);
  picturesLeft_ = count;
  // A count of 0 ends every session at once instead of waiting for a picture.
  if (count == 0) {
    sessions_.clear();
    picturesLeft_ = -1;
  }
}

void SignInDesk::EndSessions() {
  std::lock_guard lock(mutex_);
  // picturesLeft_ is left as it was.
  sessions_.clear();
}

}  // namespace lumvane
