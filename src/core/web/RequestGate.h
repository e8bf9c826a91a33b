#pragma once
// The door every request of one download job passes: it keeps the requests
// in flight within a limit, lets a job hold new requests (while the user
// signs in), and, with polite back-off, lowers the limit while the site
// keeps asking to slow down (429, 503) and raises it again slowly once it
// stops: halved at such an answer (at least 1), one more after each
// stretch of as many good answers as the limit, never above the maximum.
// Thread-safe; every wait is bounded and ends on a stop.

#include <QtGlobal>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace lumvane {

class RequestGate {
 public:
  // `stopRequested` is asked while waiting (at least every 100 ms).
  RequestGate(int maxInFlight, bool politeBackOff, std::function<bool()> stopRequested = {});

  struct Ticket {
    int epoch = 0;  // the limit's cuts when the request began
  };
  enum class Outcome { Answered, SlowDown, Failed };

  // Waits until a request may begin; false on a stop (the request is not
  // made).
  bool Enter(Ticket& ticket);
  void Leave(const Ticket& ticket, Outcome outcome);

  // New requests wait until Resume; those in flight go on.
  void Hold();
  void Resume();
  // Waits until no request is in flight; false on a stop.
  bool WaitIdle();
  // Sleeps `ms`; false when a stop ended it.
  bool Sleep(qint64 ms);
  // Ends every wait at once, for good.
  void Stop();

  bool PoliteBackOff() const { return polite_; }
  // Shows that the site asked to slow down and how many seconds the next
  // try waits; called before the wait, on the waiting thread.
  void SetSlowDownNotice(std::function<void(int seconds)> notice);
  void NoticeSlowDown(int seconds) const;

  int Limit() const;
  int InFlight() const;
  // The lowest limit so far.
  int LowestLimit() const;

 private:
  bool StoppedLocked() const;
  template <typename Ready>
  bool WaitLocked(std::unique_lock<std::mutex>& lock, Ready ready);

  const int max_;
  const bool polite_;
  const std::function<bool()> stopRequested_;
  std::function<void(int)> notice_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int limit_;
  int lowest_;
  int inFlight_ = 0;
  int epoch_ = 0;
  int goodStretch_ = 0;
  bool held_ = false;
  bool stopped_ = false;
};

}  // namespace lumvane
