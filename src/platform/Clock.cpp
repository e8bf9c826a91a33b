#include "platform/Clock.h"

#include <mutex>

namespace lumvane {
namespace {
std::mutex gClockMutex;
QDateTime gPinned;  // invalid: the real clock
}  // namespace

QDateTime NowLocal() {
  std::lock_guard lock(gClockMutex);
  return gPinned.isValid() ? gPinned.toLocalTime() : QDateTime::currentDateTime();
}

// Every request and every saved picture asks for the time: no detour
// through the local time zone, which takes the C library's zone lock.
qint64 NowUtcSeconds() {
  std::lock_guard lock(gClockMutex);
  return gPinned.isValid() ? gPinned.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

ScopedClockOverride::ScopedClockOverride(QDateTime now) {
  std::lock_guard lock(gClockMutex);
  previous_ = gPinned;
  gPinned = std::move(now);
}

ScopedClockOverride::~ScopedClockOverride() {
  std::lock_guard lock(gClockMutex);
  gPinned = previous_;
}

}  // namespace lumvane
