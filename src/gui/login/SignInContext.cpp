/*
 * Makes the sign-in browser's profile on first use and keeps the handle of the one open window.
 * Profile() sets the host resolver flags before the profile exists and parents the bridge to the
 * profile, so the bridge is deleted with it. PushJar makes sure both exist first.
 */
#include "login/SignInContext.h"

#include <QWebEngineProfile>

#include "login/CDlgWebOpen.h"
#include "login/CookieBridge.h"
#include "login/HostResolverRules.h"
#include "web/HttpSession.h"

namespace lumvane {

SignInContext::SignInContext(HttpSession& http, QString programFolder)
    : http_(http), programFolder_(std::move(programFolder)) {}

SignInContext::~SignInContext() { CloseWindow(); }

QWebEngineProfile& SignInContext::Profile() {
  if (profile_) return *profile_;
  AddHostResolverRulesToBrowserFlags(http_.ConnectTo());
  profile_ = std::make_unique<QWebEngineProfile>(QStringLiteral("sign-in"));
  const QString folder = programFolder_ + QStringLiteral("webengine/");
  profile_->setPersistentStoragePath(folder + QStringLiteral("storage"));
  profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  bridge_ = new CookieBridge(*profile_->cookieStore(), http_, profile_.get());
  return *profile_;
}

void SignInContext::PushJar() {
  Profile();
  bridge_->PushJar();
}

void SignInContext::CloseWindow() {
  // Rejecting ends the window's exec(), so RunSignInWindow returns.
  if (open_) open_->reject();
}

}  // namespace lumvane
