#pragma once
// The window program in a test: the whole CLumvaneApp in a fresh program
// folder, without a splash, shown once its start-up is done; helpers that
// press its controls where a person would; and a gate that holds the
// jobs' page fetches, so a test sees a job's busy look for as long as it
// likes.

#include <QTemporaryDir>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "window/AppOptions.h"

class QWidget;

namespace lumvane {
class AppContext;
class CLumvaneApp;
class CLumvaneDlg;
class CLumvaneWindow;
class QtDialogPort;
}  // namespace lumvane

namespace lumvane::tests {

// Holds every page fetch of the jobs while closed (10 s at most).
class FetchGate {
 public:
  void Install(AppContext& context);
  void Close();
  void Open();

 private:
  void Pass();

  std::mutex mutex_;
  std::condition_variable opened_;
  bool closed_ = false;
};

class WindowRig {
 public:
  // `options.programFolder` and `options.splash` are the rig's.
  explicit WindowRig(AppOptions options = {});
  ~WindowRig();

  // Sets the window up as the program does; true once it shows.
  bool Start();

  QString Folder() const { return folder_.path() + u'/'; }
  CLumvaneApp& App() { return *app_; }
  CLumvaneWindow& Window();
  QtDialogPort& Port();
  CLumvaneDlg& Dlg();
  QWidget* Control(int id);

  // A left click in the middle of control `id`.
  void Click(int id);
  // Waits until both jobs and the view conversion are idle.
  bool WaitIdle(int timeoutMs = 30000);

 private:
  QTemporaryDir folder_;
  std::unique_ptr<CLumvaneApp> app_;
};

}  // namespace lumvane::tests
