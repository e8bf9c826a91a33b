#include "cli/CliInterruption.h"

#include "cli/CliOptions.h"
#include "cli/CliSession.h"

namespace lumvane {

CliInterruption::CliInterruption() : watcher_([this](TerminationRequest, int count) { OnRequest(count); }) {}

void CliInterruption::Attach(CliSession* session) {
  std::lock_guard lock(mutex_);
  session_ = session;
  if (session_ && Requested()) session_->RequestStop();
}

int CliInterruption::ExitStatus() const {
  return watcher_.First() == TerminationRequest::Terminate ? kExitTerminated : kExitInterrupted;
}

void CliInterruption::OnRequest(int count) {
  std::lock_guard lock(mutex_);
  if (!session_) return;
  if (count == 1) {
    session_->port.PrintError(
        QStringLiteral("lumvane-cli: stopping; the pictures in flight finish (a second signal aborts them)"));
    session_->RequestStop();
  } else {
    session_->port.PrintError(QStringLiteral("lumvane-cli: aborting the transfers in flight"));
    session_->app.AbortTransfers();
  }
}

}  // namespace lumvane
