#pragma once
// The main window on a console. Status lines go to standard error, one line
// each, or on a terminal into one line rewritten in place; messages go to
// standard error, one line each; questions take their default answer (No)
// unless the user said --yes; what the window would open is printed on
// standard output. Quiet, only errors are printed.

#include <QTextStream>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "app/HeadlessDialogPort.h"

namespace lumvane {

class ConsolePort : public HeadlessDialogPort {
 public:
  enum class Mode { Lines, Terminal, Quiet };

  ConsolePort(bool answerYes, Mode mode);
  ~ConsolePort() override;

  void OpenInShell(const QString& target) override;
  // The console cannot sign in: a download whose session ends says so at
  // its end, with how to pass cookies.
  bool HasSignInWindow() const override { return false; }

  // Printed in every mode: errors and the summary.
  void PrintError(const QString& line);
  // Terminal mode: until EndProgress the line shows `progress` of the last
  // status text, redrawn a few times a second.
  void BeginProgress(std::function<QString(const QString& status)> progress);
  // Terminal mode: the line is finished with the last status text.
  void EndProgress();

 protected:
  void OnTextChanged(int id, const QString& text) override;
  MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageButtons buttons) override;
  void ShowLogin(const QString& address) override;

 private:
  void PrintLineLocked(const QString& line);
  void RedrawLocked();
  void ClearLineLocked();
  void StopTicker();

  const bool answerYes_;
  const Mode mode_;
  std::mutex printMutex_;
  QTextStream err_;
  QTextStream out_;
  // Terminal mode; guarded by printMutex_.
  QString status_;
  bool lineShown_ = false;
  std::function<QString(const QString&)> progress_;
  bool tickerStop_ = false;
  std::condition_variable tick_;
  std::thread ticker_;
};

}  // namespace lumvane
