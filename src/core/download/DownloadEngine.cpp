#include "download/DownloadEngine.h"

#include <condition_variable>
#include <system_error>

#include "app/DialogPort.h"
#include "download/DownloadBatch.h"
#include "download/DownloadTexts.h"
#include "download/PictureFetch.h"
#include "download/PictureNaming.h"
#include "platform/Clock.h"
#include "web/UrlSource.h"

namespace lumvane {

// Everything a run's workers need, copied at its start: a stopped run's
// late workers neither see the next album's batch nor count into its
// progress.
struct DownloadEngine::RunState {
  QStringList urls;
  QStringList paths;
  QStringList headers;
  std::vector<bool> present;
  DownloadParams params;
  RequestGate* gate = nullptr;
  SessionExpiry* session = nullptr;
  std::atomic<qint64>* bytes = nullptr;  // the engine's, which joins every worker before it goes
  int total = 0;
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> noRoom{false};  // the disk filled up: no further picture starts
  std::mutex mutex;
  std::condition_variable changed;
  int completed = 0;         // guarded by mutex
  int activeWorkers = 0;     // guarded by mutex
  DownloadRunReport report;  // guarded by mutex

  // Notes what became of picture `index`; guarded by mutex.
  void Note(int index, PictureResult result) {
    report.results[static_cast<size_t>(index)] = result;
    if (!report.Count(result)) return;
    ++completed;
  }
};

namespace {

constexpr unsigned kPauseOfSingleThreadMs = 2000;

}  // namespace

DownloadEngine::DownloadEngine(HttpSession& http) : http_(http) {}

DownloadEngine::~DownloadEngine() {
  RequestStop();
  for (auto& [run, threads] : runs_) {
    for (std::thread& thread : threads) thread.join();
  }
}

void DownloadEngine::RequestStop() {
  {
    // Called under the lock, which RunWorkers takes to clear it: the pool,
    // and whatever its stop reaches, cannot end while the stop runs.
    std::lock_guard lock(poolStopMutex_);
    if (poolStop_) poolStop_();
  }
  std::shared_ptr<RunState> run;
  {
    std::lock_guard lock(mutex_);
    run = current_;
  }
  if (!run) return;
  {
    std::lock_guard lock(run->mutex);
    run->stop = true;
  }
  run->changed.notify_all();  // ends a pause between pictures at once
}

std::unique_ptr<UrlSource> DownloadEngine::TakeSource() {
  {
    std::lock_guard lock(mutex_);
    if (!idleSources_.empty()) {
      std::unique_ptr<UrlSource> source = std::move(idleSources_.back());
      idleSources_.pop_back();
      return source;
    }
  }
  auto source = std::make_unique<UrlSource>(http_);
  source->CountBytesInto(&bytes_);
  return source;
}

void DownloadEngine::ReturnSource(std::unique_ptr<UrlSource> source) {
  std::lock_guard lock(mutex_);
  if (idleSources_.size() < kMaxIdleSources) idleSources_.push_back(std::move(source));
}

void DownloadEngine::Work(std::shared_ptr<RunState> run, DownloadEngine* engine) {
  std::unique_ptr<UrlSource> source = engine->TakeSource();
  source->SetGate(run->gate);
  bool fetched = false;
  for (;;) {
    if (run->stop) break;
    const int index = run->next.fetch_add(1);
    if (index >= run->total) break;
    if (run->present[static_cast<size_t>(index)]) {
      {
        std::lock_guard lock(run->mutex);
        run->Note(index, PictureResult::Present);
      }
      run->changed.notify_all();
      continue;
    }
    if (run->params.threadCount == 1 && fetched && !run->noRoom) {
      // One thread means the site wants a slow, polite pace.
      std::unique_lock lock(run->mutex);
      if (run->changed.wait_for(lock, std::chrono::milliseconds(kPauseOfSingleThreadMs),
                                [&] { return run->stop.load(); })) {
        break;
      }
    }
    fetched = true;
    // Only const access: the lists share their data with the batch, and a
    // non-const index would detach them, in several workers at once.
    const RunState& shared = *run;
    PictureFailure failure;
    const PictureResult result =
        run->noRoom ? SkipForNoRoom(shared.urls[index], failure)
                    : FetchPicture(*source, shared.urls[index], shared.paths[index],
                                   shared.headers.isEmpty() ? QString() : shared.headers[index], run->params, failure,
                                   run->session);
    if (result == PictureResult::Failed && failure.reason == TransferFailure::DiskFull) run->noRoom = true;
    {
      std::lock_guard lock(run->mutex);
      run->Note(index, result);
      if (result == PictureResult::Failed) {
        // Without a session every later picture would fail the same way:
        // the album ends at this gap.
        if (failure.signIn) run->stop = true;
        failure.index = index;
        run->report.failures.push_back(std::move(failure));
      }
    }
    run->changed.notify_all();
  }
  source->SetGate(nullptr);
  engine->ReturnSource(std::move(source));
  {
    std::lock_guard lock(run->mutex);
    --run->activeWorkers;
  }
  run->changed.notify_all();
}

bool DownloadEngine::RunWorkers(int count, const std::function<void(UrlSource&)>& worker,
                                const std::function<void()>& whileRunning, std::function<void()> onStop) {
  {
    std::lock_guard lock(poolStopMutex_);
    poolStop_ = std::move(onStop);
  }
  poolCompleted_ = poolTotal_ = 0;
  busy_ = true;
  std::vector<std::thread> threads;
  for (int i = 0; i < std::max(count, 1); ++i) {
    try {
      threads.emplace_back([this, &worker] {
        std::unique_ptr<UrlSource> source = TakeSource();
        worker(*source);
        ReturnSource(std::move(source));
      });
    } catch (const std::system_error&) {
      break;
    }
  }
  if (!threads.empty()) whileRunning();
  for (std::thread& thread : threads) thread.join();
  {
    std::lock_guard lock(poolStopMutex_);
    poolStop_ = nullptr;
  }
  busy_ = false;
  return !threads.empty();
}

void DownloadEngine::SetPoolProgress(int completed, int total) {
  poolCompleted_ = completed;
  poolTotal_ = total;
}

void DownloadEngine::ForgetFinishedRuns() {
  for (auto it = runs_.begin(); it != runs_.end();) {
    bool finished;
    {
      std::lock_guard lock(it->first->mutex);
      finished = it->first->activeWorkers == 0;
    }
    if (!finished) {
      ++it;
      continue;
    }
    for (std::thread& thread : it->second) thread.join();
    it = runs_.erase(it);
  }
}

void DownloadEngine::WaitForLateWorkers() {
  for (auto& [run, threads] : runs_) {
    for (std::thread& thread : threads) thread.join();
  }
  runs_.clear();
}

DownloadRunReport DownloadEngine::LastRunReport() const {
  std::shared_ptr<RunState> run;
  {
    std::lock_guard lock(mutex_);
    run = last_;
  }
  if (!run) return {};
  std::lock_guard lock(run->mutex);
  return run->report;
}

DownloadEngine::Progress DownloadEngine::CurrentProgress() const {
  Progress progress;
  progress.bytes = bytes_;
  std::shared_ptr<RunState> run;
  {
    std::lock_guard lock(mutex_);
    run = current_;
  }
  if (!run) {
    progress.completed = poolCompleted_;
    progress.total = poolTotal_;
    return progress;
  }
  std::lock_guard lock(run->mutex);
  progress.completed = run->completed;
  progress.total = run->total;
  return progress;
}

bool DownloadEngine::Run(const DownloadBatch& batch, const DownloadParams& params, DialogPort& port, int statusId,
                         const std::function<bool()>& stopRequested, DownloadRunReport* report, RequestGate* gate,
                         SessionExpiry* session) {
  ForgetFinishedRuns();
  auto run = std::make_shared<RunState>();
  run->total = batch.Count();
  run->report.total = run->total;
  run->report.results.assign(static_cast<size_t>(run->total), PictureResult::Pending);
  if (report) *report = run->report;
  // A thread count of 0 (a damaged settings file) still fetches the pictures.
  const int slots = std::min<int>(std::max<int>(params.threadCount, 1), run->total);
  if (slots <= 0) return true;
  run->urls = batch.Urls();
  run->headers = batch.Headers();
  for (const QString& name : batch.Names()) run->paths.append(PicturePath(batch.folder, name));
  for (int i = 0; i < run->total; ++i) run->present.push_back(batch.IsPresent(i));
  run->params = params;
  run->gate = gate;
  run->session = session;
  run->bytes = &bytes_;
  {
    std::lock_guard lock(mutex_);
    current_ = run;
    last_ = run;
  }
  // A stop asked for before the run was published found no run to stop.
  if (stopRequested && stopRequested()) run->stop = true;
  busy_ = true;
  const qint64 started = NowUtcSeconds();
  std::vector<std::thread> threads;
  for (int s = 0; s < slots; ++s) {
    try {
      {
        std::lock_guard lock(run->mutex);
        ++run->activeWorkers;
      }
      threads.emplace_back(&DownloadEngine::Work, run, this);
    } catch (const std::system_error&) {
      std::lock_guard lock(run->mutex);
      --run->activeWorkers;
      break;
    }
  }
  if (threads.empty()) {
    std::lock_guard lock(mutex_);
    current_.reset();
    busy_ = false;
    return false;
  }

  int shown = run->total + 1;
  bool toldNoRoom = false;
  {
    std::unique_lock lock(run->mutex);
    // Counted from the start, not from the first wait: a worker may finish
    // its first picture before this thread gets here, and it is still shown.
    int seen = 0;
    for (;;) {
      // Wakes when a picture is done, or when every worker has left (all
      // pictures handed out, or the run stopped).
      run->changed.wait(lock, [&] { return run->completed != seen || run->activeWorkers == 0; });
      seen = run->completed;
      const bool stopped = run->stop;
      const bool last = run->completed >= run->total || run->activeWorkers == 0;
      if (run->noRoom && !toldNoRoom) {
        toldNoRoom = true;
        lock.unlock();
        port.SetControlText(statusId, QString::fromUtf16(kNoRoomStatus));
        lock.lock();
      }
      if (!stopped && (run->completed != shown || last)) {
        shown = run->completed;
        lock.unlock();
        port.SetControlText(statusId, ProgressStatus(shown, run->total));
        lock.lock();
      }
      if (stopped || last) break;
    }
  }
  if (report) {
    std::lock_guard lock(run->mutex);
    *report = run->report;
  }
  runs_.emplace_back(run, std::move(threads));
  {
    std::lock_guard lock(mutex_);
    current_.reset();
  }
  port.DownloadDone(NowUtcSeconds() - started, run->total);
  busy_ = false;
  return true;
}

}  // namespace lumvane
