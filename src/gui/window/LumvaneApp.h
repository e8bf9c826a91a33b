#pragma once
// The program: owns what the window works with (the application context,
// the window's port, the model and its download context) and the window,
// and runs it until it closes.

#include <QString>
#include <functional>
#include <memory>

#include "window/AppOptions.h"

class QWidget;

namespace lumvane {

class AppContext;
class CLumvaneDlg;
class CLumvaneWindow;
class QtDialogPort;
class SampleSite;
struct DownloadContext;

class CLumvaneApp {
 public:
  explicit CLumvaneApp(AppOptions options);
  ~CLumvaneApp();
  CLumvaneApp(const CLumvaneApp&) = delete;
  CLumvaneApp& operator=(const CLumvaneApp&) = delete;

  // Sets the window up and starts the start-up thread; the window shows
  // when start-up is done. False when the demo's site could not start.
  bool InitInstance();
  // The sign-in window (see CLumvaneWindow::SetSignInWindow).
  void SetSignInWindow(std::function<void(QWidget*, const QString&)> open, std::function<void()> close);
  // Runs the event loop until the window closes; the program's exit code.
  int Run();

  const QString& ProgramFolder() const { return programFolder_; }
  AppContext& Context() { return *context_; }
  QtDialogPort& Port() { return *port_; }
  CLumvaneDlg& Dlg() { return *dlg_; }
  DownloadContext& Download() { return *download_; }
  CLumvaneWindow& Window() { return *window_; }

 private:
  AppOptions options_;
  std::unique_ptr<SampleSite> demo_;  // before the context that maps its hosts
  bool demoStarted_ = false;
  QString programFolder_;
  std::unique_ptr<AppContext> context_;
  std::unique_ptr<QtDialogPort> port_;
  std::unique_ptr<CLumvaneDlg> dlg_;
  std::unique_ptr<DownloadContext> download_;
  std::unique_ptr<CLumvaneWindow> window_;  // last: it goes first, ending every job
};

}  // namespace lumvane
