#pragma once
// A site's sign-in session may end in the middle of a download: its list
// pages then redirect to the sign-in page, and its pictures come back as
// that page. One download job keeps one SessionExpiry: the first request
// that meets the sign-in page holds the job's new requests, waits for
// those in flight, and opens the sign-in window at that page (the call
// returns when the user closes it); then the job goes on, and requests that
// met the page meanwhile are made once more. Without a sign-in window (the
// command line) nothing waits: the request's album ends at that gap, and
// the page is kept for the front end to report. Thread-safe.

#include <QString>
#include <atomic>
#include <mutex>

namespace lumvane {

class DialogPort;
class RequestGate;
class SiteConfig;

class SessionExpiry {
 public:
  SessionExpiry(DialogPort& port, RequestGate& gate, const SiteConfig& sites);

  // Counts the sign-ins; a request notes it before it is made.
  int Generation() const { return generation_; }
  // Whether asking for `asked` ended, after redirects, at the site's
  // sign-in page `final`.
  bool IsSignInPage(const QString& asked, const QString& final) const;
  // A request made at `generation` met the sign-in page `page`. True when it
  // may be made once more: the user was asked to sign in since it was made,
  // or has been now. False without a sign-in window, or on a stop.
  bool SignIn(const QString& page, int generation);
  // The first sign-in page met with nobody to sign in; empty when none.
  QString Unanswered() const;

 private:
  DialogPort& port_;
  RequestGate& gate_;
  const QString signInHost_;
  mutable std::mutex mutex_;  // one sign-in at a time
  std::atomic<int> generation_{0};
  QString unanswered_;
};

}  // namespace lumvane
