#pragma once
// The two status lines while albums overlap. Line 1 names the oldest album
// still in progress ("正在下载第k/n个图集"); line 2 follows that album only:
// how many of its pictures are named, that its download began, how many of
// those named are done, and at its end how many failed. When the oldest
// album is done, the next one's state is shown at once. Events of the
// other albums are kept, not shown. Thread-safe; calls the port under its
// own lock only, so a port that reacts to a text may call back into the job.

#include <QString>
#include <map>
#include <mutex>

namespace lumvane {

class DialogPort;

class JobStatusLines {
 public:
  JobStatusLines(DialogPort& port, int albumCount);

  // Album `position` (1-based) is now the oldest in progress.
  void ShowOldest(int position);
  void Collected(int position, int count);
  void DownloadStarted(int position);
  void Progress(int position, int done, int total);
  void Failures(int position, int failed);
  // The site asks to slow down: shown on line 2 whichever album it is for,
  // until the oldest album's next news.
  void SlowDown(int seconds);
  // The disk filled up while the album downloaded; said once.
  void NoRoom(int position);
  // The album is done; nothing of it is shown any more.
  void Forget(int position);

 private:
  struct Album {
    int collected = 0;
    bool started = false;
    int done = 0;
    int total = 0;
    bool noRoom = false;
  };
  void Show(const QString& text);

  DialogPort& port_;
  const int albumCount_;
  std::mutex mutex_;
  std::map<int, Album> albums_;  // albums in progress; bounded by the albums open at once
  int oldest_ = 0;
};

}  // namespace lumvane
