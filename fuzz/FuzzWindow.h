#pragma once
// The main window's model without a screen, in a temporary program folder,
// whose readers get their pages from the fuzzer's input. Message boxes
// answer as the input says; the sign-in window closes at once.

#include <QList>
#include <QTemporaryDir>
#include <memory>

#include "app/HeadlessDialogPort.h"
#include "app/LumvaneDlg.h"
#include "context/AppContext.h"

namespace lumvane {

class FuzzPort : public HeadlessDialogPort {
 public:
  bool sayYes = false;
  void OpenInShell(const QString&) override {}

 protected:
  MessageAnswer ShowMessageBox(const QString&, const QString&, MessageButtons buttons) override;
  void ShowLogin(const QString&) override {}
};

class FuzzWindow {
 public:
  // Every read starts from a fresh window model; the program folder, its
  // settings file and the HTTP session (never used) are made once.
  FuzzWindow(QList<QByteArray> pages, bool sayYes);
  ~FuzzWindow();

  CLumvaneDlg& Dlg() { return *dlg_; }
  // A folder to save into, emptied for every input.
  static QString SaveRoot();

 private:
  static AppContext& Context();
  FuzzPort port_;
  std::unique_ptr<CLumvaneDlg> dlg_;
};

}  // namespace lumvane
