/*
 * Runs the whole CLumvaneApp for tests in a scratch program folder and gives tests handles on its
 * window, port, dialog and controls. FetchGate swaps in a fetcher factory on the AppContext, so
 * each fetcher made after `Install` is a GatedFetcher that waits on the gate before each page
 * fetch. `Close` and `Open` are called from the test thread, while `Pass` runs on whichever thread
 * fetches. A fetch held by a closed gate resumes either on `Open` or after 10 seconds. `WaitIdle`
 * polls the dialog's three state flags while Qt keeps processing events.
 */
#include "WindowRig.h"

#include <QTest>

#include "app/LumvaneDlg.h"
#include "context/AppContext.h"
#include "port/QtDialogPort.h"
#include "web/HttpSession.h"
#include "web/UrlPageFetcher.h"
#include "window/LumvaneApp.h"
#include "window/LumvaneWindow.h"

namespace lumvane::tests {
namespace {

// Forwards every call to the inner fetcher. Only FetchText waits on the gate first.
class GatedFetcher : public PageFetcher {
 public:
  GatedFetcher(std::unique_ptr<PageFetcher> inner, std::function<void()> pass)
      : inner_(std::move(inner)), pass_(std::move(pass)) {}
  bool FetchText(const QString& url, QString& text) override {
    pass_();
    return inner_->FetchText(url, text);
  }
  void SetMarkers(const QByteArray& startMarker, const QByteArray& endMarker) override {
    inner_->SetMarkers(startMarker, endMarker);
  }
  QString NetworkError() const override { return inner_->NetworkError(); }

 private:
  std::unique_ptr<PageFetcher> inner_;
  std::function<void()> pass_;
};

}  // namespace

void FetchGate::Install(AppContext& context) {
  // Captures the context by reference, so the gate and the context must outlive every fetcher made
  // from here. Each call builds a fresh UrlPageFetcher on the context's HTTP session.
  context.fetchers = [this, &context] {
    return std::make_unique<GatedFetcher>(std::make_unique<UrlPageFetcher>(context.Http()), [this] { Pass(); });
  };
}

void FetchGate::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
}

// The flag is cleared under the lock and the notify comes after the lock is released. Waiters
// re-check the predicate, so none can miss the opening.
void FetchGate::Open() {
  {
    std::lock_guard lock(mutex_);
    closed_ = false;
  }
  opened_.notify_all();
}

void FetchGate::Pass() {
  std::unique_lock lock(mutex_);
  // Returns at once while open. While closed it waits for `Open`, but for at most 10 seconds,
  // after which the fetch goes ahead anyway.
  opened_.wait_for(lock, std::chrono::seconds(10), [this] { return !closed_; });
}

WindowRig::WindowRig(AppOptions options) {
  // These two options are always overwritten: the program folder is the scratch folder, and there
  // is no splash.
  options.programFolder = Folder();
  options.splash = false;
  app_ = std::make_unique<CLumvaneApp>(std::move(options));
}

WindowRig::~WindowRig() = default;

bool WindowRig::Start() {
  if (!app_->InitInstance()) return false;
  // Fails straight away if `InitInstance` fails. Otherwise it waits up to 10 s for the window to
  // show and then for it to be exposed.
  return QTest::qWaitFor([this] { return Window().isVisible(); }, 10000) && QTest::qWaitForWindowExposed(&Window());
}

CLumvaneWindow& WindowRig::Window() { return app_->Window(); }

QtDialogPort& WindowRig::Port() { return app_->Port(); }

CLumvaneDlg& WindowRig::Dlg() { return app_->Dlg(); }

QWidget* WindowRig::Control(int id) { return Port().Control(id); }

void WindowRig::Click(int id) {
  QWidget* widget = Control(id);
  // Clicks the middle of the control, where a person would.
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

bool WindowRig::WaitIdle(int timeoutMs) {
  CLumvaneDlg& dlg = Dlg();
  // All three states must be idle in the same check. `qWaitFor` processes events between checks,
  // so queued work can finish.
  return QTest::qWaitFor(
      [&dlg] { return dlg.ListState == LIST_IDLE && dlg.DownloadState == DOWNLOAD_IDLE && dlg.ViewState == VIEW_IDLE; },
      timeoutMs);
}

}  // namespace lumvane::tests
