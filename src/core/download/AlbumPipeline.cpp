#include "download/AlbumPipeline.h"

#include <vector>

#include "app/LumvaneDlg.h"
#include "download/AlbumCollection.h"
#include "download/AlbumEnd.h"
#include "download/AlbumPictureReaders.h"
#include "download/DownloadContext.h"
#include "download/DownloadEngine.h"
#include "download/PictureFetch.h"
#include "download/PictureNaming.h"
#include "web/PageFetcher.h"
#include "web/UrlSource.h"

namespace lumvane {
namespace {

// Waits are woken by every change; this bounds them all the same, and is
// how often a stop asked for on the model alone is seen.
constexpr auto kLongestWait = std::chrono::milliseconds(200);

}  // namespace

struct AlbumPipeline::Picture {
  Album* album = nullptr;
  int index = 0;  // in the album's batch
  QString address;
  QString path;
  QString header;
  bool present = false;  // complete on disk from an earlier run: not fetched
};

struct AlbumPipeline::Album {
  int position = 0;  // 1-based among the chosen albums
  int albumIndex = 0;
  std::unique_ptr<AlbumCollection> collection;  // the walk's until walkDone
  QString folder;                               // once folderChosen
  bool folderChosen = false;
  std::deque<Picture> ready;  // handed on, not yet started
  int handedOn = 0;
  std::vector<PictureResult> results;  // per batch index handed on
  std::vector<PictureFailure> failures;
  int done = 0;
  int inFlight = 0;
  bool walkDone = false;
  bool started = false;  // a picture of the album was taken
  bool noRoom = false;   // the disk filled up: no further picture starts
  std::once_flag folderMade;
};

AlbumPipeline::AlbumPipeline(DownloadContext& job, QString saveRoot, int threads)
    : job_(job),
      saveRoot_(std::move(saveRoot)),
      threads_(threads),
      maxOpenAlbums_(2 * threads),
      maxBacklog_(std::max(64, 8 * threads)),
      params_(job.state.engineParams),
      listOnly_(job.dlg.Settings.Options(job.dlg.CurrentSiteKind) & OPT_LIST_ONLY),
      status_(job.dlg.Port(), static_cast<int>(job.state.chosenAlbums.size())),
      gate_(threads, job.engine.PoliteBackOff(), [this] { return StopRequested(); }),
      session_(job.dlg.Port(), gate_, job.dlg.Sites()) {
  gate_.SetSlowDownNotice([this](int seconds) { status_.SlowDown(seconds); });
}

AlbumPipeline::~AlbumPipeline() = default;

bool AlbumPipeline::StopRequested() const { return stop_ || job_.dlg.DownloadStopRequested(); }

void AlbumPipeline::Wake() { changed_.notify_all(); }

bool AlbumPipeline::Run() {
  if (!job_.state.chosenAlbums.empty() && !StopRequested()) {
    job_.state.albumPosition = 1;
    status_.ShowOldest(1);
  }
  const bool ran = job_.engine.RunWorkers(
      threads_, [this](UrlSource& source) { Work(source); }, [this] { Coordinate(); },
      [this] {
        {
          std::lock_guard lock(mutex_);
          stop_ = true;
        }
        Wake();
      });
  EndAlbums();
  job_.state.signInPage = session_.Unanswered();
  return ran;
}

void AlbumPipeline::Work(UrlSource& source) {
  std::unique_ptr<PageFetcher> fetcher;  // kept, with its connection, for every album this worker reads
  source.SetGate(&gate_);
  std::unique_lock lock(mutex_);
  while (!StopRequested()) {
    Picture picture;
    if (TakePicture(picture)) {
      lock.unlock();
      FetchOne(picture, source);
      lock.lock();
      continue;
    }
    if (CanOpenAlbum()) {
      auto album = std::make_unique<Album>();
      album->position = nextAlbum_ + 1;
      album->albumIndex = job_.state.chosenAlbums[static_cast<size_t>(nextAlbum_)];
      ++nextAlbum_;
      Album& opened = *album;
      albums_.push_back(std::move(album));
      lock.unlock();
      if (!fetcher) {
        fetcher = job_.dlg.NewFetcher();
        fetcher->SetGate(&gate_);
      }
      ReadAlbum(opened, *fetcher, source);
      lock.lock();
      continue;
    }
    if (NothingLeft()) break;
    changed_.wait_for(lock, kLongestWait);
  }
  lock.unlock();
  source.SetGate(nullptr);
  Wake();
}

bool AlbumPipeline::TakePicture(Picture& picture) {
  for (const std::unique_ptr<Album>& album : albums_) {
    if (!album->ready.empty()) {
      picture = std::move(album->ready.front());
      album->ready.pop_front();
      --backlog_;
      ++album->inFlight;
      album->started = true;
      return true;
    }
    // Pictures start in album order: a later album waits until this one has
    // begun (or turned out empty).
    if (!album->started && !album->walkDone) return false;
  }
  return false;
}

bool AlbumPipeline::CanOpenAlbum() const {
  return nextAlbum_ < static_cast<int>(job_.state.chosenAlbums.size()) &&
         static_cast<int>(albums_.size()) < maxOpenAlbums_;
}

bool AlbumPipeline::NothingLeft() const {
  if (nextAlbum_ < static_cast<int>(job_.state.chosenAlbums.size()) || backlog_ > 0) return false;
  for (const std::unique_ptr<Album>& album : albums_) {
    if (!album->walkDone) return false;
  }
  return true;
}

bool AlbumPipeline::Complete(const Album& album) const {
  const bool sessionEnded = album.collection && album.collection->sessionEnded;
  return album.walkDone && album.inFlight == 0 && album.ready.empty() &&
         (listOnly_ || album.done == album.handedOn || sessionEnded);
}

bool AlbumPipeline::FolderBusy(const Album& album) const {
  for (const std::unique_ptr<Album>& earlier : albums_) {
    if (earlier->position >= album.position) break;
    // An earlier album that may still choose the same folder, or has.
    if (!earlier->folderChosen && !earlier->walkDone) return true;
    if (earlier->folderChosen && earlier->folder == album.folder) return true;
  }
  return false;
}

template <typename Done>
void AlbumPipeline::HelpUntil(UrlSource& source, Done done) {
  std::unique_lock lock(mutex_);
  while (!done() && !StopRequested()) {
    Picture picture;
    if (TakePicture(picture)) {
      lock.unlock();
      FetchOne(picture, source);
      lock.lock();
      continue;
    }
    changed_.wait_for(lock, kLongestWait);
  }
}

void AlbumPipeline::ReadAlbum(Album& album, PageFetcher& fetcher, UrlSource& source) {
  const int position = album.position;
  AlbumCollection::Hooks hooks;
  hooks.stopRequested = [this] { return StopRequested(); };
  hooks.collected = [this, position](int count) { status_.Collected(position, count); };
  hooks.handOn = [this, &album, &source] {
    HandOn(album);
    // The list runs far ahead of the download: this worker helps instead.
    HelpUntil(source, [this] { return backlog_ < maxBacklog_; });
  };
  hooks.folderChosen = [this, &album, &source] { ChooseFolder(album, source); };
  auto owned =
      std::make_unique<AlbumCollection>(job_.dlg, album.albumIndex, saveRoot_, std::move(hooks), &albumNamesMutex_);
  AlbumCollection& collection = *owned;
  collection.session = &session_;
  {
    std::lock_guard lock(mutex_);
    album.collection = std::move(owned);
  }
  CollectPictures(collection, fetcher);
  {
    std::lock_guard lock(mutex_);
    album.walkDone = true;
  }
  Wake();
}

void AlbumPipeline::HandOn(Album& album) {
  // The batch belongs to the walk, which is the caller.
  const DownloadBatch& batch = album.collection->batch;
  {
    std::lock_guard lock(mutex_);
    // Pictures after the gap a lost session left are not fetched.
    const bool skip = listOnly_ || album.collection->sessionEnded;
    for (int i = album.handedOn; i < batch.Count() && !skip; ++i) {
      album.ready.push_back({&album, i, batch.Urls()[i], PicturePath(batch.folder, batch.Names()[i]),
                             batch.Headers()[i], batch.IsPresent(i)});
      ++backlog_;
      ++listed_;
    }
    album.handedOn = batch.Count();
    album.results.resize(static_cast<size_t>(batch.Count()), PictureResult::Pending);
    job_.engine.SetPoolProgress(completed_, listed_);
  }
  Wake();
}

void AlbumPipeline::ChooseFolder(Album& album, UrlSource& source) {
  {
    std::lock_guard lock(mutex_);
    album.folder = album.collection->batch.folder;
    album.folderChosen = true;
  }
  Wake();
  // An earlier album writing to the same folder ends first, so this one
  // reads its marker and record and names around its files, as one album
  // after the other would.
  HelpUntil(source, [this, &album] { return !FolderBusy(album); });
}

void AlbumPipeline::FetchOne(Picture& picture, UrlSource& source) {
  Album& album = *picture.album;
  // The album may end as soon as this picture is noted.
  const int position = album.position;
  std::call_once(album.folderMade, [&album] { MakeAlbumFolder(album.folder); });
  status_.DownloadStarted(position);
  PictureResult result = PictureResult::Pending;
  PictureFailure failure;
  bool noRoom = false;
  {
    std::lock_guard lock(mutex_);
    noRoom = album.noRoom;
  }
  if (!StopRequested()) {
    if (picture.present) {
      result = PictureResult::Present;
    } else if (noRoom) {
      result = SkipForNoRoom(picture.address, failure);
    } else {
      result = FetchPicture(source, picture.address, picture.path, picture.header, params_, failure, &session_);
    }
  }
  const bool filledUp = !noRoom && result == PictureResult::Failed && failure.reason == TransferFailure::DiskFull;
  int done = 0;
  int total = 0;
  {
    std::lock_guard lock(mutex_);
    if (filledUp) album.noRoom = true;
    if (result != PictureResult::Pending) {
      album.results[static_cast<size_t>(picture.index)] = result;
      ++album.done;
      ++completed_;
      if (result == PictureResult::Failed) {
        if (failure.signIn) {
          // Nobody signed in again: the album ends at this gap.
          album.collection->sessionEnded = true;
          backlog_ -= static_cast<int>(album.ready.size());
          album.ready.clear();
        }
        failure.index = picture.index;
        album.failures.push_back(std::move(failure));
      }
    }
    done = album.done;
    total = album.handedOn;
    job_.engine.SetPoolProgress(completed_, listed_);
  }
  // Still in flight while its progress is shown, so that the album cannot
  // end, and the next one be shown, before.
  if (filledUp) status_.NoRoom(position);
  if (result != PictureResult::Pending) status_.Progress(position, done, total);
  {
    std::lock_guard lock(mutex_);
    --album.inFlight;
  }
  Wake();
}

void AlbumPipeline::Coordinate() {
  const int chosen = static_cast<int>(job_.state.chosenAlbums.size());
  int shown = 1;
  std::unique_lock lock(mutex_);
  while (!StopRequested()) {
    const int oldest = albums_.empty() ? nextAlbum_ + 1 : albums_.front()->position;
    if (oldest > chosen) break;
    if (oldest != shown) {
      shown = oldest;
      lock.unlock();
      job_.state.albumPosition = oldest;
      status_.ShowOldest(oldest);
      lock.lock();
      continue;
    }
    if (!albums_.empty() && Complete(*albums_.front())) {
      // It stays among the open albums while it ends, so that a later album
      // of the same folder waits for its marker and record.
      Album& album = *albums_.front();
      lock.unlock();
      EndAlbum(album, false);
      lock.lock();
      albums_.pop_front();
      Wake();  // a place for the next album
      continue;
    }
    changed_.wait_for(lock, kLongestWait);
  }
}

void AlbumPipeline::EndAlbums() {
  // Every worker has returned: what is left was cut short by a stop.
  while (!albums_.empty()) {
    std::unique_ptr<Album> album = std::move(albums_.front());
    albums_.pop_front();
    EndAlbum(*album, true);
  }
}

void AlbumPipeline::EndAlbum(Album& album, bool stopped) {
  AlbumCollection* collection = album.collection.get();
  if (!collection) return;
  NoteCollectingEnd(job_, *collection);
  job_.batch = collection->batch;  // the last album's, as the job leaves it
  if (collection->batch.Count() > 0) {
    if (listOnly_) {
      if (!stopped) WriteAddressList(job_, *collection);
    } else if (album.started) {
      const int failed = FinishDownloadedAlbum(job_, *collection, ReportOf(album), stopped);
      if (failed > 0) status_.Failures(album.position, failed);
    }
  }
  status_.Forget(album.position);
}

DownloadRunReport AlbumPipeline::ReportOf(const Album& album) {
  DownloadRunReport report;
  report.total = album.collection->batch.Count();
  report.results = album.results;
  report.results.resize(static_cast<size_t>(report.total), PictureResult::Pending);
  for (PictureResult result : report.results) report.Count(result);
  report.failures = album.failures;
  return report;
}

}  // namespace lumvane
