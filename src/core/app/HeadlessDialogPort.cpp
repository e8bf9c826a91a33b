/*
 * Keeps each control's state in a hash keyed by control id under one mutex, and the album table
 * under its own mutex, so jobs on any thread can read and write the window without a screen.
 * Setters create an entry on first use. Once BeginClosing sets the closing flag, nothing here
 * clears it again: table actions, message boxes and sign-in windows are skipped, and
 * WaitForClosing wakes its waiters.
 */
#include "app/HeadlessDialogPort.h"

#include "app/ControlIds.h"

namespace lumvane {

HeadlessDialogPort::HeadlessDialogPort() {
  // As the main window's template has them.
  controls_[IDC_DOWNLOAD].enabled = false;
  for (int id : {IDC_PRAISE_LINK1, IDC_PRAISE_LINK2, IDC_PRAISE_LINK3, IDC_UPDATE_LINK}) controls_[id].visible = false;
  controls_[IDC_QQ_KIND].visible = false;
  // The source list starts on item 3 with no items yet; SetListItems resets the index to -1, so a
  // new selection is needed after filling it.
  controls_[IDC_SOURCE].currentIndex = 3;
}

void HeadlessDialogPort::SetControlText(int id, const QString& text) {
  {
    std::lock_guard lock(mutex_);
    ControlState& control = controls_[id];
    // Compares before storing, so setting the same text twice calls OnTextChanged once.
    if (control.text == text) return;
    control.text = text;
  }
  // Runs after the lock is released, so an override can call back into the port, such as
  // ControlText, without deadlocking on the non-recursive mutex.
  OnTextChanged(id, text);
}

QString HeadlessDialogPort::ControlText(int id) {
  std::lock_guard lock(mutex_);
  // value() returns a default ControlState for an unknown id without inserting one, so the getters
  // never grow the hash.
  return controls_.value(id).text;
}

void HeadlessDialogPort::EnableControl(int id, bool enable) {
  std::lock_guard lock(mutex_);
  controls_[id].enabled = enable;
}

bool HeadlessDialogPort::IsControlEnabled(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).enabled;
}

void HeadlessDialogPort::ShowControl(int id, bool show) {
  std::lock_guard lock(mutex_);
  controls_[id].visible = show;
}

bool HeadlessDialogPort::IsControlVisible(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).visible;
}

void HeadlessDialogPort::SetChecked(int id, bool checked) {
  std::lock_guard lock(mutex_);
  controls_[id].checked = checked;
}

bool HeadlessDialogPort::IsChecked(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).checked;
}

int HeadlessDialogPort::CurrentIndex(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).currentIndex;
}

void HeadlessDialogPort::SetListItems(int id, const QStringList& items) {
  std::lock_guard lock(mutex_);
  ControlState& control = controls_[id];
  control.items = items;
  control.currentIndex = -1;
}

QStringList HeadlessDialogPort::ListItems(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).items;
}

void HeadlessDialogPort::SetCurrentIndex(int id, int index) {
  std::lock_guard lock(mutex_);
  controls_[id].currentIndex = index;
}

void HeadlessDialogPort::StartupDone() { startupDone_ = true; }

void HeadlessDialogPort::EndProgram(int exitCode) { endCode_ = exitCode; }

void HeadlessDialogPort::AddCandidate(int id, const QString& text) {
  std::lock_guard lock(mutex_);
  controls_[id].candidates.append(text);
}

void HeadlessDialogPort::ClearCandidates(int id) {
  std::lock_guard lock(mutex_);
  controls_[id].candidates.clear();
}

QStringList HeadlessDialogPort::Candidates(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).candidates;
}

void HeadlessDialogPort::WithTable(const std::function<void(CMyGridCtrl&)>& action) {
  // This first check, taken without the lock, returns at once during closing instead of waiting
  // behind a caller that holds the table.
  if (closing_) return;
  std::lock_guard lock(tableMutex_);
  // Closing may have begun while another caller held the table.
  if (closing_) return;
  action(table_);
}

MessageAnswer HeadlessDialogPort::MessageBox(const QString& text, const QString& caption, MessageButtons buttons) {
  // During closing, DefaultAnswer(buttons) is returned without showing a box, so a job asking a
  // question is not left waiting on the window.
  if (closing_) return DefaultAnswer(buttons);
  return ShowMessageBox(text, caption, buttons);
}

void HeadlessDialogPort::OpenLogin(const QString& address) {
  if (!closing_) ShowLogin(address);
}

void HeadlessDialogPort::PostToWindow(std::function<void()> action) {
  std::lock_guard lock(postMutex_);
  action();
}

void HeadlessDialogPort::BeginClosing() {
  {
    // The flag is set under closingMutex_, so a waiter cannot test the predicate, miss the change
    // and then sleep through notify_all.
    std::lock_guard lock(closingMutex_);
    closing_ = true;
  }
  closingBegan_.notify_all();
}

bool HeadlessDialogPort::WaitForClosing(std::chrono::milliseconds timeout) {
  std::unique_lock lock(closingMutex_);
  // Returns true at once if closing already began; spurious wake-ups are re-checked, and false
  // means the timeout ran out first.
  return closingBegan_.wait_for(lock, timeout, [this] { return closing_.load(); });
}

void HeadlessDialogPort::DownloadDone(qint64 /*elapsedSeconds*/, int /*total*/) {}

}  // namespace lumvane
