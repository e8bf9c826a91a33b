#include "catalogue/CoverPrefetch.h"

#include <system_error>

#include "app/LumvaneDlg.h"

namespace lumvane {
namespace {

constexpr int kFetchers = 4;
// How far the fetchers may run ahead of the album being shown: the covers
// wait in their files, but a stopped conversion should not leave many
// fetched for nothing.
constexpr int kFetchAhead = 16;

}  // namespace

CoverPrefetch::CoverPrefetch(CLumvaneDlg& dlg, int count)
    : dlg_(dlg), count_(count), results_(static_cast<size_t>(count), CoverFetch::Now) {
  for (int i = 0; i < kFetchers && i < count; ++i) {
    try {
      fetchers_.emplace_back([this] { Fetcher(); });
    } catch (const std::system_error&) {
      break;  // fewer fetchers; WaitFor fetches what none took
    }
  }
}

CoverPrefetch::~CoverPrefetch() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (std::thread& fetcher : fetchers_) fetcher.join();
}

bool CoverPrefetch::Stopping() const { return ending_ || dlg_.ViewState == VIEW_STOP_REQUESTED; }

void CoverPrefetch::Fetcher() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return Stopping() || next_ >= count_ || next_ < shown_ + kFetchAhead; });
    if (Stopping() || next_ >= count_) return;
    const int index = next_++;
    lock.unlock();
    // An album that needs no cover is shown as it is, whatever it gets.
    const bool fetched = NeedsCover(dlg_, index) && FetchCover(dlg_, index);
    lock.lock();
    results_[static_cast<size_t>(index)] = fetched ? CoverFetch::Fetched : CoverFetch::Failed;
    changed_.notify_all();
  }
}

CoverFetch CoverPrefetch::WaitFor(int index) {
  std::unique_lock lock(mutex_);
  shown_ = index;
  changed_.notify_all();
  if (fetchers_.empty()) {
    lock.unlock();
    return CoverFetch::Now;
  }
  // The stop request is polled: it is an atomic of the model, not a
  // change this lock would hear of. Each fetch ends within its time-outs.
  while (results_[static_cast<size_t>(index)] == CoverFetch::Now) {
    if (Stopping()) return CoverFetch::Failed;
    changed_.wait_for(lock, std::chrono::milliseconds(100));
  }
  return results_[static_cast<size_t>(index)];
}

}  // namespace lumvane
