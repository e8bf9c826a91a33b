/*
 * Runs the server's threads: Start opens the listener and spawns an accept thread, which gives
 * each accepted socket its own Connection entry and a thread running Serve. Serve reads requests
 * in a loop, refuses unreadable ones with an error status, and hands each good one to Answer,
 * which wraps the socket in an HttpResponder, calls the handler and updates the counters. Before
 * adding a new connection, the accept thread joins and drops finished ones. Stop sets the stop
 * signal, shuts every socket down and joins all threads.
 */
#include "samplesite/HttpServer.h"

#include <utility>

#include "samplesite/HttpRequestReader.h"

namespace lumvane {
namespace {

// Only HTTP/1.1 keeps the connection, and only when no "Connection: close" is sent, in any letter
// case, so an HTTP/1.0 request always ends its connection after its answer.
bool WantsKeepAlive(const HttpRequest& request) {
  return request.version == "HTTP/1.1" && request.Header("Connection").compare("close", Qt::CaseInsensitive) != 0;
}

void Refuse(LoopbackSocket& socket, const StopSignal& stop, int status) {
  HttpResponder responder(socket, stop, false, false);
  responder.Send(status, {}, QByteArray());
}

}  // namespace

HttpServer::HttpServer(HttpHandler handler) : handler_(std::move(handler)) {}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Start(quint16 port) {
  if (started_ || !listener_.Listen(port)) return false;
  started_ = true;
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

quint16 HttpServer::Port() const { return listener_.Port(); }

void HttpServer::Stop() {
  // A second Stop, such as the destructor's after an explicit one, returns here, and a server that
  // never started has no thread to join.
  if (!started_ || stop_.IsSet()) return;
  stop_.Set();
  listener_.Interrupt();
  acceptThread_.join();
  {
    std::lock_guard lock(connectionsMutex_);
    for (Connection& connection : connections_) connection.socket->Shutdown();
  }
  // Only this thread changes the list now that the accept thread has ended.
  for (Connection& connection : connections_) connection.thread.join();
  connections_.clear();
  listener_.Close();
}

void HttpServer::AcceptLoop() {
  while (std::unique_ptr<LoopbackSocket> socket = listener_.Accept()) {
    JoinFinished();
    std::lock_guard lock(connectionsMutex_);
    // Checked under the lock, so no connection is added once Stop has begun shutting the listed
    // sockets down.
    if (stop_.IsSet()) break;
    ++connectionsAccepted_;
    Connection& connection = connections_.emplace_back();
    connection.socket = std::move(socket);
    connection.thread = std::thread([this, &connection] { Serve(connection); });
  }
}

void HttpServer::JoinFinished() {
  std::lock_guard lock(connectionsMutex_);
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (!it->finished) {
      ++it;
      continue;
    }
    it->thread.join();
    it = connections_.erase(it);
  }
}

void HttpServer::Serve(Connection& connection) {
  LoopbackSocket& socket = *connection.socket;
  HttpRequestReader reader(socket);
  for (;;) {
    HttpRequest request;
    const RequestReadResult result = reader.Next(request);
    if (result == RequestReadResult::Malformed) Refuse(socket, stop_, 400);
    if (result == RequestReadResult::TooLarge) Refuse(socket, stop_, 413);
    if (result == RequestReadResult::Unsupported) Refuse(socket, stop_, 501);
    if (result != RequestReadResult::Request || !Answer(request, socket)) break;
  }
  socket.Close();
  connection.finished = true;
}

bool HttpServer::Answer(const HttpRequest& request, LoopbackSocket& socket) {
  HttpResponder responder(socket, stop_, request.method == "HEAD", WantsKeepAlive(request));
  ++requestsReceived_;
  const int atOnce = ++requestsInFlight_;
  // Raises mostAtOnce_ to atOnce unless another thread already stored more; compare_exchange_weak
  // reloads `most` on failure, so the loop ends once the stored value is at least atOnce.
  for (int most = mostAtOnce_; atOnce > most && !mostAtOnce_.compare_exchange_weak(most, atOnce);) {
  }
  // In hand until the answer goes out: a client may send its next request
  // as soon as the last byte arrives, before the write here returns.
  bool inHand = true;
  const auto letGo = [this, &inHand] {
    if (std::exchange(inHand, false)) --requestsInFlight_;
  };
  responder.OnAnswering(letGo);
  bool answered = true;
  try {
    handler_(request, responder);
  } catch (...) {
    answered = false;  // a failing handler ends its connection, not the server
  }
  letGo();
  return answered && responder.CanContinue() && !stop_.IsSet();
}

void HttpServer::ResetCounts() {
  connectionsAccepted_ = 0;
  requestsReceived_ = 0;
  mostAtOnce_ = 0;
}

}  // namespace lumvane
