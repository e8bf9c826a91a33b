#pragma once
// A window without a screen: keeps every control's text, enable, show and
// check state and the album table in memory. The command line and the
// tests build on it; every call is safe from any thread. It keeps the
// closing rules of the port itself, so that a front end built on it only
// supplies the message box and the sign-in window.

#include <QHash>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "app/ControlState.h"
#include "app/DialogPort.h"
#include "table/MyGridCtrl.h"

namespace lumvane {

class HeadlessDialogPort : public DialogPort {
 public:
  HeadlessDialogPort();

  void SetControlText(int id, const QString& text) override;
  QString ControlText(int id) override;
  void EnableControl(int id, bool enable) override;
  void ShowControl(int id, bool show) override;
  bool IsControlVisible(int id) override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) override;
  int CurrentIndex(int id) override;
  void SetListItems(int id, const QStringList& items) override;
  void SetCurrentIndex(int id, int index) override;
  void StartupDone() override;
  void EndProgram(int exitCode) override;
  void AddCandidate(int id, const QString& text) override;
  void ClearCandidates(int id) override;
  void WithTable(const std::function<void(CMyGridCtrl&)>& action) override;
  void DownloadDone(qint64 elapsedSeconds, int total) override;
  MessageAnswer MessageBox(const QString& text, const QString& caption, MessageButtons buttons) final;
  void OpenLogin(const QString& address) final;
  // Runs the action at once; posted actions never run side by side.
  void PostToWindow(std::function<void()> action) override;
  void BeginClosing() override;

  bool IsClosing() const { return closing_; }
  bool IsControlEnabled(int id);
  QStringList Candidates(int id);
  QStringList ListItems(int id);
  bool IsStartupDone() const { return startupDone_; }
  // The exit code EndProgram asked for, or -1.
  int EndRequested() const { return endCode_; }

 protected:
  // Called after a control's text changed, outside the lock.
  virtual void OnTextChanged(int id, const QString& text) {}
  // The front end's message box and sign-in window; never called once
  // closing began.
  virtual MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageButtons buttons) = 0;
  virtual void ShowLogin(const QString& address) = 0;
  // Waits until closing begins or `timeout` has passed; true when closing
  // began. For a front end whose answer waits on something that closing
  // must cut short.
  bool WaitForClosing(std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  QHash<int, ControlState> controls_;
  std::mutex tableMutex_;
  CMyGridCtrl table_;
  std::mutex postMutex_;
  std::atomic<bool> closing_{false};
  std::atomic<bool> startupDone_{false};
  std::atomic<int> endCode_{-1};
  std::mutex closingMutex_;
  std::condition_variable closingBegan_;
};

}  // namespace lumvane
