#pragma once
// The download job with more than one thread: one pool of workers for the
// whole job, each keeping its own connections. A free worker starts the
// next picture that is named, or else reads the next album's picture list,
// so later albums are listed while earlier ones download and every request
// to the site (page or picture) holds one worker: never more at once than
// the thread count. Pictures are handed on page by page as they are named.
// Each album ends (marker, fixes, lists, record) in album order once its
// last picture is done. docs/download.md describes the rules.

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "download/DownloadRunReport.h"
#include "download/JobStatusLines.h"
#include "download/SessionExpiry.h"
#include "settings/SaveRule.h"
#include "web/RequestGate.h"

namespace lumvane {

class PageFetcher;
class UrlSource;
struct AlbumCollection;
struct DownloadContext;

class AlbumPipeline {
 public:
  AlbumPipeline(DownloadContext& job, QString saveRoot, int threads);
  ~AlbumPipeline();
  AlbumPipeline(const AlbumPipeline&) = delete;
  AlbumPipeline& operator=(const AlbumPipeline&) = delete;

  // Downloads the job's chosen albums; returns when they are done or, after
  // a stop, when every page and picture in flight has ended. False when no
  // worker could be started.
  bool Run();

 private:
  struct Album;
  struct Picture;

  bool StopRequested() const;
  void Wake();
  void Work(UrlSource& source);
  void Coordinate();
  void EndAlbums();
  void EndAlbum(Album& album, bool stopped);
  // Under mutex_.
  bool TakePicture(Picture& picture);
  bool CanOpenAlbum() const;
  bool NothingLeft() const;
  bool Complete(const Album& album) const;
  bool FolderBusy(const Album& album) const;

  void ReadAlbum(Album& album, PageFetcher& fetcher, UrlSource& source);
  void HandOn(Album& album);
  void ChooseFolder(Album& album, UrlSource& source);
  void FetchOne(Picture& picture, UrlSource& source);
  // Runs pictures (or waits, bounded) until `done` holds or a stop.
  template <typename Done>
  void HelpUntil(UrlSource& source, Done done);
  static DownloadRunReport ReportOf(const Album& album);

  DownloadContext& job_;
  const QString saveRoot_;
  const int threads_;
  const int maxOpenAlbums_;
  const int maxBacklog_;
  const DownloadParams params_;
  const bool listOnly_;
  JobStatusLines status_;
  RequestGate gate_;       // every page and picture request of the job
  SessionExpiry session_;  // signing in again when the site's session ends

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<Album>> albums_;  // opened and not yet ended, in album order
  int nextAlbum_ = 0;                          // among the chosen albums
  int backlog_ = 0;                            // pictures handed on and not yet started
  int completed_ = 0;                          // pictures done over the job
  int listed_ = 0;                             // pictures handed on over the job
  std::atomic<bool> stop_{false};
  std::mutex albumNamesMutex_;
};

}  // namespace lumvane
