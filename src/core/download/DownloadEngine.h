#pragma once
// Fetches the pictures of one batch into their files, 1 to 15 at a time.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "download/DownloadRunReport.h"
#include "settings/SaveRule.h"

namespace lumvane {

class DialogPort;
class DownloadBatch;
class HttpSession;
class RequestGate;
class SessionExpiry;
class UrlSource;

class DownloadEngine {
 public:
  explicit DownloadEngine(HttpSession& http);
  // Waits for workers of stopped runs that are still finishing a picture.
  ~DownloadEngine();
  DownloadEngine(const DownloadEngine&) = delete;
  DownloadEngine& operator=(const DownloadEngine&) = delete;

  // Downloads the batch and returns when every picture is done or, after a
  // stop request, when the next running picture ends (the others finish on
  // their own). Pictures the batch marks present are not fetched. Progress
  // goes to control `statusId`. `stopRequested` tells whether a stop was
  // asked for before the run began. `report`, when given, receives what
  // became of each picture by the time Run returns. Requests pass `gate`
  // when given; with `session`, a picture that met the site's sign-in page
  // twice (or with nobody to sign in) ends the run there. False when no
  // worker thread could be started.
  bool Run(const DownloadBatch& batch, const DownloadParams& params, DialogPort& port, int statusId,
           const std::function<bool()>& stopRequested = {}, DownloadRunReport* report = nullptr,
           RequestGate* gate = nullptr, SessionExpiry* session = nullptr);
  // Runs `worker` on `count` threads at once (at least one), each with a
  // transfer of its own whose connections stay open for the engine's next
  // runs; `whileRunning` runs meanwhile on the calling thread, and the call
  // returns when it and every worker have returned. RequestStop calls
  // `onStop` meanwhile. False when no thread could be started.
  bool RunWorkers(int count, const std::function<void(UrlSource&)>& worker, const std::function<void()>& whileRunning,
                  std::function<void()> onStop);
  // What CurrentProgress tells while RunWorkers runs.
  void SetPoolProgress(int completed, int total);

  // The session the pictures are fetched with (its cookie jar, for lists
  // that hand the downloads to another tool).
  HttpSession& Session() const { return http_; }
  // Whether jobs back off when the site asks them to slow down (429, 503):
  // on unless the user turned it off.
  void SetPoliteBackOff(bool on) { politeBackOff_ = on; }
  bool PoliteBackOff() const { return politeBackOff_; }

  // Starts no further picture of the current run.
  void RequestStop();
  // True while a run is in progress.
  bool Busy() const { return busy_; }
  // Waits until the pictures that stopped runs left running have ended
  // (each is bounded by its time-outs; an abort of the session ends them
  // at once).
  void WaitForLateWorkers();
  // What became of the pictures of the last run so far: after
  // WaitForLateWorkers, of every picture a stopped run had started.
  DownloadRunReport LastRunReport() const;

  struct Progress {
    int completed = 0;  // pictures of the current run done, in any way
    int total = 0;      // pictures of the current run; 0 between runs
    qint64 bytes = 0;   // picture bytes received since the engine was made
  };
  // Thread-safe; for a progress display.
  Progress CurrentProgress() const;

 private:
  struct RunState;
  static void Work(std::shared_ptr<RunState> run, DownloadEngine* engine);
  void ForgetFinishedRuns();
  // Transfers are kept between runs, so that their connections are reused.
  std::unique_ptr<UrlSource> TakeSource();
  void ReturnSource(std::unique_ptr<UrlSource> source);
  static constexpr size_t kMaxIdleSources = 32;

  HttpSession& http_;
  std::atomic<bool> busy_{false};
  std::atomic<bool> politeBackOff_{true};
  std::atomic<qint64> bytes_{0};
  mutable std::mutex mutex_;
  std::shared_ptr<RunState> current_;
  std::shared_ptr<RunState> last_;
  std::vector<std::unique_ptr<UrlSource>> idleSources_;
  std::mutex poolStopMutex_;
  std::function<void()> poolStop_;  // guarded by poolStopMutex_
  std::atomic<int> poolCompleted_{0};
  std::atomic<int> poolTotal_{0};
  // Workers of earlier runs: stopped runs leave pictures finishing.
  std::vector<std::pair<std::shared_ptr<RunState>, std::vector<std::thread>>> runs_;
};

}  // namespace lumvane
