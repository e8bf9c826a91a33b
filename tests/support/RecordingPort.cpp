/*
 * Records what the program shows through the port, under one mutex, and hands tests copies of
 * those records.
 */
#include "support/RecordingPort.h"

namespace lumvane {

MessageAnswer RecordingPort::ShowMessageBox(const QString& text, const QString& caption, MessageButtons buttons) {
  std::lock_guard lock(mutex_);
  messages_.append({text, caption, buttons});
  // Only Yes/No questions get the configured answer; every other box is answered Ok.
  return buttons == MessageButtons::YesNo ? answer_ : MessageAnswer::Ok;
}

void RecordingPort::OpenInShell(const QString& target) {
  std::lock_guard lock(mutex_);
  opened_.append(target);
}

void RecordingPort::ShowLogin(const QString& address) {
  std::function<void(const QString&)> signIn;
  {
    std::lock_guard lock(mutex_);
    logins_.append(address);
    signIn = signIn_;
  }
  // The callback is copied under the lock and called after the lock is released. std::mutex is not
  // recursive, and the test's sign-in code may call back into the port.
  if (signIn) signIn(address);
}

void RecordingPort::OnLogin(std::function<void(const QString& address)> signIn) {
  std::lock_guard lock(mutex_);
  signIn_ = std::move(signIn);
}

void RecordingPort::PostToWindow(std::function<void()> action) {
  {
    std::lock_guard lock(mutex_);
    if (holdPosted_) {
      posted_.push_back(std::move(action));
      return;
    }
  }
  // Forwarded outside the lock, so an action the base class runs at once can itself use the port.
  HeadlessDialogPort::PostToWindow(std::move(action));
}

void RecordingPort::HoldPostedActions() {
  std::lock_guard lock(mutex_);
  holdPosted_ = true;
}

void RecordingPort::RunPostedActions() {
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(mutex_);
    actions.swap(posted_);
  }
  // Held actions are taken out under the lock and forwarded in posting order. Holding stays
  // switched on, so later posts are queued again.
  for (auto& action : actions) HeadlessDialogPort::PostToWindow(std::move(action));
}

void RecordingPort::AnswerQuestions(MessageAnswer answer) {
  std::lock_guard lock(mutex_);
  answer_ = answer;
}

QList<RecordingPort::Message> RecordingPort::Messages() {
  std::lock_guard lock(mutex_);
  return messages_;
}

QStringList RecordingPort::MessageTexts() {
  std::lock_guard lock(mutex_);
  QStringList texts;
  for (const Message& message : messages_) texts.append(message.text);
  return texts;
}

QStringList RecordingPort::Opened() {
  std::lock_guard lock(mutex_);
  return opened_;
}

QStringList RecordingPort::Logins() {
  std::lock_guard lock(mutex_);
  return logins_;
}

QStringList RecordingPort::TextHistory(int id) {
  std::lock_guard lock(mutex_);
  // An id that was never given text yields an empty list.
  return texts_.value(id);
}

void RecordingPort::OnTextChanged(int id, const QString& text) {
  std::lock_guard lock(mutex_);
  texts_[id].append(text);
}

}  // namespace lumvane
