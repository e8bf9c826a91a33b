#pragma once
// "New since last time": how many pictures of each album a download into
// the save folder would fetch before it meets the marker the last download
// left, found by reading the albums' picture lists without downloading.

#include <QSet>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/AlbumRecord.h"

namespace lumvane {

class CLumvaneDlg;
class PageFetcher;
class RequestGate;
class SessionExpiry;

struct NewPictureCount {
  enum class Outcome {
    Counted,     // `count` pictures come before the marked one
    NoMarker,    // no download left a marker in the album's folder
    Password,    // a password album: counting would ask for the password
    Unreadable,  // the picture list could not be read to the marker
    Stopped,
  };
  Outcome outcome = Outcome::Stopped;
  int count = 0;
};

class NewPictureCounter {
 public:
  // (album index, what its count came to), on a worker thread.
  using CountHandler = std::function<void(int albumIndex, const NewPictureCount& count)>;

  explicit NewPictureCounter(CLumvaneDlg& dlg);
  // Stops and waits.
  ~NewPictureCounter();
  NewPictureCounter(const NewPictureCounter&) = delete;
  NewPictureCounter& operator=(const NewPictureCounter&) = delete;

  // Counts `albums` (indices into the album list) below the save path as a
  // download would name their folders, on up to `threads` workers, each
  // reading one page at a time. What it needs of the window's model is
  // copied here, so call it where the model may be read (no job running);
  // the workers read nothing of the model but the settings. `onCount` runs
  // once per album. False while an earlier count has not been
  // waited for.
  bool Start(const std::vector<int>& albums, const QString& savePath, int threads, CountHandler onCount);
  // No further page is read; pages in flight finish (each bounded by its
  // time-outs). Albums not yet counted are not reported.
  void RequestStop();
  // Returns when every worker has ended.
  void Wait();
  // True while a worker of the last Start is still counting; once false,
  // Wait returns at once.
  bool Running() const { return activeWorkers_ > 0; }

 private:
  NewPictureCount CountAlbum(const ST_PERLISTRECORD& album, PageFetcher& fetcher) const;
  void Work(PageFetcher& fetcher);

  CLumvaneDlg& dlg_;
  // Copied at Start.
  std::vector<std::pair<int, ST_PERLISTRECORD>> albums_;
  QSet<QString> albumNames_;
  int listKind_ = 0;
  QString saveRoot_;
  CountHandler onCount_;

  std::atomic<size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::atomic<int> activeWorkers_{0};
  std::unique_ptr<RequestGate> gate_;
  std::unique_ptr<SessionExpiry> signIn_;  // tells the sign-in page; never signs in
  std::vector<std::unique_ptr<PageFetcher>> fetchers_;
  std::vector<std::thread> workers_;
};

}  // namespace lumvane
