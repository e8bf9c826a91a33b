#pragma once
// Fetches the covers of the thumbnail view a few at a time, ahead of the
// album being shown, so that a wall of covers costs a few round trips
// instead of one per album.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "catalogue/ThumbnailRows.h"

namespace lumvane {

class CLumvaneDlg;

class CoverPrefetch {
 public:
  // Starts fetching the covers that albums 0 to count - 1 need.
  CoverPrefetch(CLumvaneDlg& dlg, int count);
  // Stops fetching and joins the fetchers.
  ~CoverPrefetch();
  CoverPrefetch(const CoverPrefetch&) = delete;
  CoverPrefetch& operator=(const CoverPrefetch&) = delete;

  // Waits until album `index`'s cover is fetched or failed, or the
  // conversion is asked to stop (then Failed). Marks every album before
  // `index` as shown, so the fetchers may go further ahead.
  CoverFetch WaitFor(int index);

 private:
  void Fetcher();
  bool Stopping() const;

  CLumvaneDlg& dlg_;
  const int count_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<CoverFetch> results_;  // Now: not yet fetched
  int next_ = 0;                     // next album a fetcher takes
  int shown_ = 0;                    // albums before it are shown
  bool ending_ = false;
  std::vector<std::thread> fetchers_;
};

}  // namespace lumvane
