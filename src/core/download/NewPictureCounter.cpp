#include "download/NewPictureCounter.h"

#include <algorithm>
#include <system_error>

#include "app/LumvaneDlg.h"
#include "download/AlbumCollection.h"
#include "download/AlbumPictureReaders.h"
#include "download/DownloadLists.h"
#include "download/PictureNaming.h"
#include "download/SessionExpiry.h"
#include "web/PageFetcher.h"
#include "web/RequestGate.h"

namespace lumvane {
namespace {

// Notes whether a page could not be read once the list had begun: the
// count would then stop short of the marker without knowing it. A page that
// redirected to the site's sign-in page (the session ended) was not read
// either.
class FailureNotingFetcher : public PageFetcher {
 public:
  FailureNotingFetcher(PageFetcher& inner, const SessionExpiry& signIn, const DownloadBatch& batch)
      : inner_(inner), signIn_(signIn), batch_(batch) {}

  bool FetchText(const QString& url, QString& text) override {
    bool fetched = inner_.FetchText(url, text);
    if (fetched && signIn_.IsSignInPage(url, inner_.FinalUrl())) {
      fetched = false;
      text.clear();
    }
    if (!fetched && batch_.Count() > 0) failedWithinList = true;
    return fetched;
  }
  void SetMarkers(const QByteArray& startMarker, const QByteArray& endMarker) override {
    inner_.SetMarkers(startMarker, endMarker);
  }
  bool PageWhole() const override { return inner_.PageWhole(); }
  QString NetworkError() const override { return inner_.NetworkError(); }
  QString FinalUrl() const override { return inner_.FinalUrl(); }
  void SetGate(RequestGate* gate) override { inner_.SetGate(gate); }

  bool failedWithinList = false;

 private:
  PageFetcher& inner_;
  const SessionExpiry& signIn_;
  const DownloadBatch& batch_;
};

NewPictureCount Result(NewPictureCount::Outcome outcome, int count = 0) { return {outcome, count}; }

}  // namespace

NewPictureCounter::NewPictureCounter(CLumvaneDlg& dlg) : dlg_(dlg) {}

NewPictureCounter::~NewPictureCounter() {
  RequestStop();
  Wait();
}

bool NewPictureCounter::Start(const std::vector<int>& albums, const QString& savePath, int threads,
                              CountHandler onCount) {
  if (!workers_.empty()) return false;
  albums_.clear();
  albumNames_.clear();
  for (int index : albums) {
    if (index >= 0 && index < dlg_.Albums.Count()) albums_.emplace_back(index, dlg_.Albums.At(index));
  }
  for (const auto& record : dlg_.Albums.records) albumNames_.insert(record->strName);
  listKind_ = dlg_.ListKind;
  saveRoot_ = SaveRoot(dlg_, savePath);
  onCount_ = std::move(onCount);
  next_ = 0;
  stop_ = false;
  if (albums_.empty()) return true;
  const size_t workerCount = std::min(static_cast<size_t>(std::max(threads, 1)), albums_.size());
  // Counting is as polite as a download when the site asks to slow down.
  gate_ = std::make_unique<RequestGate>(static_cast<int>(workerCount), true, [this] { return stop_.load(); });
  signIn_ = std::make_unique<SessionExpiry>(dlg_.Port(), *gate_, dlg_.Sites());
  fetchers_.clear();
  for (size_t i = 0; i < workerCount; ++i) {
    fetchers_.push_back(dlg_.NewFetcher());
    fetchers_.back()->SetGate(gate_.get());
  }
  for (size_t i = 0; i < workerCount; ++i) {
    ++activeWorkers_;
    try {
      workers_.emplace_back([this, fetcher = fetchers_[i].get()] { Work(*fetcher); });
    } catch (const std::system_error&) {
      --activeWorkers_;
      break;  // the workers that did start count every album
    }
  }
  return !workers_.empty();
}

void NewPictureCounter::RequestStop() { stop_ = true; }

void NewPictureCounter::Wait() {
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  fetchers_.clear();
}

void NewPictureCounter::Work(PageFetcher& fetcher) {
  for (size_t i = next_++; i < albums_.size() && !stop_; i = next_++) {
    const NewPictureCount count = CountAlbum(albums_[i].second, fetcher);
    if (count.outcome != NewPictureCount::Outcome::Stopped) onCount_(albums_[i].first, count);
  }
  --activeWorkers_;
}

NewPictureCount NewPictureCounter::CountAlbum(const ST_PERLISTRECORD& album, PageFetcher& fetcher) const {
  using enum NewPictureCount::Outcome;
  // Most albums were never downloaded here: they cost no request.
  if (ReadDownloadMarker(AlbumFolder(dlg_, album, saveRoot_)).isEmpty()) return Result(NoMarker);
  if (album.nFlags & ALBUM_PASSWORD) return Result(Password);

  AlbumCollection::Hooks hooks;
  hooks.stopRequested = [this] { return stop_.load(); };
  hooks.nameTaken = [this](const QString& name) { return albumNames_.contains(name); };
  AlbumCollection collection(dlg_, album, listKind_, saveRoot_, std::move(hooks));
  collection.countOnly = true;
  FailureNotingFetcher noting(fetcher, *signIn_, collection.batch);
  CollectPictures(collection, noting);

  const int count = collection.batch.Count();
  if (stop_) return Result(Stopped);
  if (collection.markerMet) return Result(Counted, count);
  if (count == 0 || noting.failedWithinList || !collection.unreadPage.isEmpty()) return Result(Unreadable);
  // The album page renamed the album into a folder without a marker.
  if (collection.historyMarker.isEmpty()) return Result(NoMarker);
  // The marked picture has left the album: every listed one is new.
  return Result(Counted, count);
}

}  // namespace lumvane
