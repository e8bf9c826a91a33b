/*
 * Runs every wait on one condition variable with a 100 ms timeout, so the stop predicate is polled
 * even when nothing notifies. Enter and Leave count requests in flight against limit_. Leave also
 * applies the polite back-off, and each cut bumps an epoch so that tickets taken before a cut
 * cannot cut again.
 */
#include "web/RequestGate.h"

#include <algorithm>
#include <chrono>

namespace lumvane {
namespace {

// How often a wait asks the stop predicate.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

}  // namespace

// A maximum below 1 becomes 1; the limit and the lowest limit both start at that maximum.
RequestGate::RequestGate(int maxInFlight, bool politeBackOff, std::function<bool()> stopRequested)
    : max_(std::max(maxInFlight, 1)),
      polite_(politeBackOff),
      stopRequested_(std::move(stopRequested)),
      limit_(max_),
      lowest_(max_) {}

bool RequestGate::StoppedLocked() const { return stopped_ || (stopRequested_ && stopRequested_()); }

template <typename Ready>
bool RequestGate::WaitLocked(std::unique_lock<std::mutex>& lock, Ready ready) {
  while (!ready()) {
    if (StoppedLocked()) return false;
    changed_.wait_for(lock, kStopCheck);
  }
  // A stop wins even when the wait condition is already met, so Enter never lets a request begin
  // after a stop.
  return !StoppedLocked();
}

bool RequestGate::Enter(Ticket& ticket) {
  std::unique_lock lock(mutex_);
  if (!WaitLocked(lock, [this] { return !held_ && inFlight_ < limit_; })) return false;
  ++inFlight_;
  ticket.epoch = epoch_;
  return true;
}

void RequestGate::Leave(const Ticket& ticket, Outcome outcome) {
  {
    std::lock_guard lock(mutex_);
    --inFlight_;
    if (polite_ && outcome == Outcome::SlowDown) {
      // Answers to requests made before the last cut tell of the old pace.
      if (ticket.epoch == epoch_) {
        // Example: limit 8 and three 429 answers to requests that entered at epoch 0. The first
        // answer halves the limit to 4 and bumps the epoch; the other two only reset the good
        // stretch.
        limit_ = std::max(limit_ / 2, 1);
        lowest_ = std::min(lowest_, limit_);
        ++epoch_;
      }
      goodStretch_ = 0;
    } else if (polite_ && outcome == Outcome::Answered && limit_ < max_ && ++goodStretch_ >= limit_) {
      ++limit_;
      goodStretch_ = 0;
    }
  }
  // Notified outside the lock, since a freed slot or a raised limit can let waiting Enter calls
  // through.
  changed_.notify_all();
}

void RequestGate::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void RequestGate::Resume() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  changed_.notify_all();
}

bool RequestGate::WaitIdle() {
  std::unique_lock lock(mutex_);
  return WaitLocked(lock, [this] { return inFlight_ == 0; });
}

bool RequestGate::Sleep(qint64 ms) {
  // A negative ms counts as zero, which returns true at once unless a stop has been requested.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<qint64>(ms, 0));
  std::unique_lock lock(mutex_);
  while (!StoppedLocked()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return true;
    // Waits in slices of at most 100 ms so that a stop coming only through the predicate is seen;
    // notifications merely end a slice early.
    changed_.wait_for(lock, std::min<std::chrono::steady_clock::duration>(end - now, kStopCheck));
  }
  return false;
}

void RequestGate::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

void RequestGate::SetSlowDownNotice(std::function<void(int seconds)> notice) { notice_ = std::move(notice); }

void RequestGate::NoticeSlowDown(int seconds) const {
  // Runs without the mutex, on the caller's thread.
  if (notice_) notice_(seconds);
}

int RequestGate::Limit() const {
  std::lock_guard lock(mutex_);
  return limit_;
}

int RequestGate::InFlight() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

int RequestGate::LowestLimit() const {
  std::lock_guard lock(mutex_);
  return lowest_;
}

}  // namespace lumvane
