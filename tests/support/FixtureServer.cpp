/*
 * Runs the scripted test server. Each request is logged with a timestamp and an event number,
 * matched to a route's script, held if the script asks for it, and then played on its responder.
 * One mutex guards the routes, both logs and the event counter. One condition variable wakes
 * WaitForRequests and WaitForDisconnect whenever a request or a disconnect is logged. Arrivals and
 * finishings draw on a single counter, so they form one total order, and MostAtOnce reads that
 * order.
 */
#include "support/FixtureServer.h"

#include <algorithm>

#include "support/FixturePlay.h"

namespace lumvane {

// For each request, counts the requests that had arrived by its arrival and were not yet finishing
// then, itself included. Example: A arrives at 0, B at 1, A is finishing at 2. At B's arrival both
// A and B count, so the result is 2. An empty list gives 0.
int MostAtOnce(const QList<FixtureRequest>& requests) {
  int most = 0;
  for (const FixtureRequest& at : requests) {
    const auto inHand = std::count_if(requests.begin(), requests.end(), [&](const FixtureRequest& other) {
      return other.arrived <= at.arrived && (other.finishing < 0 || other.finishing > at.arrived);
    });
    most = std::max(most, int(inHand));
  }
  return most;
}

FixtureServer::FixtureServer()
    : server_([this](const HttpRequest& request, HttpResponder& responder) { Handle(request, responder); }) {
  clock_.start();
  server_.Start();
}

FixtureServer::~FixtureServer() { server_.Stop(); }

QString FixtureServer::Url(const QByteArray& target) const {
  return QStringLiteral("http://127.0.0.1:%1").arg(Port()) + QString::fromLatin1(target);
}

void FixtureServer::Serve(const QByteArray& target, FixtureScript script) { Serve(target, QList{std::move(script)}); }

void FixtureServer::Serve(const QByteArray& target, QList<FixtureScript> scripts) {
  std::lock_guard lock(mutex_);
  // Replacing a route resets its counter, so the next request on it gets the first script again.
  routes_[target] = Route{std::move(scripts), 0};
}

QList<FixtureRequest> FixtureServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

QList<FixtureDisconnect> FixtureServer::Disconnects() const {
  std::lock_guard lock(mutex_);
  return disconnects_;
}

bool FixtureServer::WaitForRequests(qsizetype count, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  // Counts requests to every target, not just one. It is true at once if enough have already
  // arrived, and false on timeout.
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= count; });
}

std::optional<FixtureDisconnect> FixtureServer::WaitForDisconnect(const QByteArray& target, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  std::optional<FixtureDisconnect> found;
  // Finds the first logged disconnect for this target, including one logged before the call.
  // Returns nullopt if none appears before the timeout.
  changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    const auto it = std::find_if(disconnects_.begin(), disconnects_.end(),
                                 [&](const FixtureDisconnect& d) { return d.target == target; });
    if (it != disconnects_.end()) found = *it;
    return found.has_value();
  });
  return found;
}

void FixtureServer::Handle(const HttpRequest& request, HttpResponder& responder) {
  FixtureScript script;
  qsizetype index = 0;
  {
    std::lock_guard lock(mutex_);
    index = requests_.size();
    // The index stays valid for NoteFinishing because requests_ is only ever appended to.
    requests_.append({request, clock_.elapsed(), events_++});
    // The script is picked under the same lock as the log entry, so a route's scripts are handed
    // out in the order the requests are logged.
    script = Pick(request);
  }
  changed_.notify_all();
  // The wait's result is ignored, so after 10 s the answer goes out anyway. The lock is already
  // released, so a held or slow answer does not block logging or Serve.
  if (script.holdUntilRequests > 0) WaitForRequests(script.holdUntilRequests, 10000);
  Play(index, request.target, script, responder);
}

void FixtureServer::NoteFinishing(qsizetype index) {
  std::lock_guard lock(mutex_);
  requests_[index].finishing = events_++;
}

FixtureScript FixtureServer::Pick(const HttpRequest& request) {
  auto it = routes_.find(request.target);
  if (it == routes_.end()) it = routes_.find(request.Path());
  if (it == routes_.end() || it->scripts.isEmpty()) {
    FixtureScript missing;
    missing.status = 404;
    return missing;
  }
  // Post-increment, then clamp to the last script. With two scripts, requests 0, 1 and 2 get
  // scripts 0, 1 and 1.
  const qsizetype index = std::min(it->served++, it->scripts.size() - 1);
  return it->scripts[index];
}

void FixtureServer::Play(qsizetype index, const QByteArray& target, const FixtureScript& script,
                         HttpResponder& responder) {
  // The finishing hook takes the next event number just before the last piece goes out. A
  // disconnect is logged only when the client left early.
  const FixturePlayed played = PlayFixtureScript(script, responder, [&] { NoteFinishing(index); });
  if (played.clientLeft) NoteDisconnect(target, played.bodyBytes);
}

void FixtureServer::NoteDisconnect(const QByteArray& target, qint64 bodyBytes) {
  {
    std::lock_guard lock(mutex_);
    disconnects_.append({target, bodyBytes, clock_.elapsed()});
  }
  changed_.notify_all();
}

}  // namespace lumvane
