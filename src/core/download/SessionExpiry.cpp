#include "download/SessionExpiry.h"

#include <QUrl>

#include "app/DialogPort.h"
#include "app/SignInAddresses.h"
#include "web/RequestGate.h"

namespace lumvane {

SessionExpiry::SessionExpiry(DialogPort& port, RequestGate& gate, const SiteConfig& sites)
    : port_(port), gate_(gate), signInHost_(QUrl(SignInAddress(ID_LOGIN_RENREN, sites, {}, -1)).host().toLower()) {}

bool SessionExpiry::IsSignInPage(const QString& asked, const QString& final) const {
  if (final.isEmpty() || final == asked) return false;  // no redirect
  const QUrl url(final);
  if (url.host().toLower() != signInHost_) return false;
  const QString path = url.path();
  return path.isEmpty() || path == u"/" || path.startsWith(u"/login", Qt::CaseInsensitive);
}

bool SessionExpiry::SignIn(const QString& page, int generation) {
  std::lock_guard lock(mutex_);
  if (generation_ != generation) return true;
  if (!port_.HasSignInWindow()) {
    if (unanswered_.isEmpty()) unanswered_ = page;
    return false;
  }
  // The requests in flight may meet the page too; they are made again
  // after the sign-in, not while the window is open.
  gate_.Hold();
  const bool idle = gate_.WaitIdle();
  if (idle) port_.OpenLogin(page);
  ++generation_;
  gate_.Resume();
  return idle;
}

QString SessionExpiry::Unanswered() const {
  std::lock_guard lock(mutex_);
  return unanswered_;
}

}  // namespace lumvane
