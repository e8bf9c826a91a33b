#pragma once
// Turns the requests to end the program (SIGINT, SIGTERM) into calls on a
// thread of the watcher's own, where any code may run: the signal handler
// itself only writes one byte to a pipe.

#include <atomic>
#include <functional>
#include <memory>

namespace lumvane {

enum class TerminationRequest { None, Interrupt, Terminate };

class TerminationWatcher {
 public:
  // `count` is 1 for the first request, 2 for the second, and so on.
  using Handler = std::function<void(TerminationRequest request, int count)>;

  // Installs the handlers. Only one watcher may exist at a time.
  explicit TerminationWatcher(Handler handler);
  // Puts the default handling back and ends the thread.
  ~TerminationWatcher();
  TerminationWatcher(const TerminationWatcher&) = delete;
  TerminationWatcher& operator=(const TerminationWatcher&) = delete;

  // The first request that arrived, None while none did.
  TerminationRequest First() const { return first_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  std::atomic<TerminationRequest> first_{TerminationRequest::None};
};

}  // namespace lumvane
