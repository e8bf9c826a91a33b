#pragma once
// SIGINT and SIGTERM for lumvane-cli: the first asks the running session to
// stop as its buttons do (running pictures finish, no new one starts), a
// second aborts the transfers in flight. The exit status then tells which
// signal came.

#include <mutex>

#include "platform/TerminationWatcher.h"

namespace lumvane {

struct CliSession;

class CliInterruption {
 public:
  CliInterruption();

  // The session the requests go to; null: none (between sessions).
  void Attach(CliSession* session);
  bool Requested() const { return watcher_.First() != TerminationRequest::None; }
  // 130 after SIGINT, 143 after SIGTERM.
  int ExitStatus() const;

 private:
  void OnRequest(int count);

  std::mutex mutex_;
  CliSession* session_ = nullptr;  // guarded by mutex_
  TerminationWatcher watcher_;     // last: its thread uses the members above
};

}  // namespace lumvane
