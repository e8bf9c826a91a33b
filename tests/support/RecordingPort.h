#pragma once
// A main window for tests: remembers every message box, every text each
// control was given and everything opened, and answers questions as told.

#include <QList>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

#include "app/HeadlessDialogPort.h"

namespace lumvane {

class RecordingPort : public HeadlessDialogPort {
 public:
  struct Message {
    QString text;
    QString caption;
    MessageButtons buttons;
  };

  void OpenInShell(const QString& target) override;
  // Posted actions run at once, unless held as a busy window thread holds
  // them until RunPostedActions.
  void PostToWindow(std::function<void()> action) override;
  void HoldPostedActions();
  void RunPostedActions();

  // The answer to Yes/No questions (No unless told).
  void AnswerQuestions(MessageAnswer answer);
  QList<Message> Messages();
  QStringList MessageTexts();
  QStringList Opened();
  QStringList Logins();
  // `signIn` runs in the sign-in window's place, on the calling thread,
  // before OpenLogin returns (a test signs in there).
  void OnLogin(std::function<void(const QString& address)> signIn);
  // A port without a sign-in window, as the command line's.
  void SetSignInWindow(bool available) { signInWindow_ = available; }
  bool HasSignInWindow() const override { return signInWindow_; }
  // Every text control `id` was given, in order.
  QStringList TextHistory(int id);

 protected:
  void OnTextChanged(int id, const QString& text) override;
  MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageButtons buttons) override;
  void ShowLogin(const QString& address) override;

 private:
  std::mutex mutex_;
  MessageAnswer answer_ = MessageAnswer::No;
  QList<Message> messages_;
  QStringList opened_;
  QStringList logins_;
  std::function<void(const QString&)> signIn_;
  std::atomic<bool> signInWindow_{true};
  QHash<int, QStringList> texts_;
  bool holdPosted_ = false;
  std::vector<std::function<void()>> posted_;
};

}  // namespace lumvane
