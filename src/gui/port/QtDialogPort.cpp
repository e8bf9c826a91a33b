/*
 * Lets jobs on other threads read and change dialog controls, and ask the user questions, while
 * only the UI thread touches widgets. Each bound control has a copy of its state in controls_,
 * guarded by mutex_. Reads come from the copy; changes go into it and mark aspects dirty, and
 * Flush applies them to the widgets on the UI thread. The widgets' own signals keep the copy
 * current with the user's edits. Calls that need an answer are queued to the UI thread and block
 * on waitChanged_, and BeginClosing releases every waiter and turns queued work into no-ops.
 */
#include "port/QtDialogPort.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include "grid/Thumbnail.h"
#include "widgets/ComboBox2.h"

namespace lumvane {
namespace {

// Links show their template text, "<a>查找</a>", as a link Qt can follow.
QString LinkMarkup(const QString& text) {
  QString markup = text;
  return markup.replace(QStringLiteral("<a>"), QStringLiteral("<a href=\"#\">"));
}

}  // namespace

// By default, a target is opened with the desktop's handler. The picture list holds thumbnails of
// kThumbnailWidth by kThumbnailHeight.
QtDialogPort::QtDialogPort()
    : opener_([](const QString& target) { QDesktopServices::openUrl(QUrl::fromUserInput(target)); }),
      pictures_(QSize(kThumbnailWidth, kThumbnailHeight)) {}

// Closing first releases any job still waiting on this object.
QtDialogPort::~QtDialogPort() { BeginClosing(); }

// The thread this object belongs to is taken to be the UI thread.
bool QtDialogPort::OnUiThread() const { return QThread::currentThread() == thread(); }

// --- Binding.

void QtDialogPort::BindControl(int id, QWidget* widget) {
  // The widget's state at binding seeds the copy, so reads made before any change see what the
  // template set.
  bound_.insert(id, widget);
  ControlState state;
  state.enabled = !widget->testAttribute(Qt::WA_Disabled);
  state.visible = !widget->isHidden();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    state.currentIndex = combo->currentIndex();
    state.text = combo->currentText();
    for (int i = 0; i < combo->count(); ++i) state.items.append(combo->itemText(i));
    if (auto* box = qobject_cast<CComboBox2*>(widget)) state.candidates = box->Candidates();
    // For an editable combo the text is left to editTextChanged, because its text need not be one
    // of the items.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, id, combo](int index) {
      if (applying_) return;
      std::lock_guard lock(mutex_);
      controls_[id].currentIndex = index;
      if (!combo->isEditable()) controls_[id].text = combo->currentText();
    });
    if (combo->isEditable()) {
      connect(combo, &QComboBox::editTextChanged, this, [this, id](const QString& text) {
        if (applying_) return;
        std::lock_guard lock(mutex_);
        controls_[id].text = text;
      });
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    state.text = button->text();
    state.checked = button->isChecked();
    connect(button, &QAbstractButton::toggled, this, [this, id](bool checked) {
      if (applying_) return;
      std::lock_guard lock(mutex_);
      controls_[id].checked = checked;
    });
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    state.text = group->title();
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    state.text = label->text();
  }
  std::lock_guard lock(mutex_);
  controls_.insert(id, state);
}

QWidget* QtDialogPort::Control(int id) const { return bound_.value(id); }

// --- Control state: the copy first, then the widget.

void QtDialogPort::Change(int id, unsigned aspects, const std::function<void(ControlState&)>& change) {
  // The change runs under mutex_. The flag lets a job post at most one Flush until that Flush
  // runs, however many changes the job makes.
  bool post = false;
  {
    std::lock_guard lock(mutex_);
    change(controls_[id]);
    dirty_[id] |= aspects;
    if (!flushPosted_ && !OnUiThread()) post = flushPosted_ = true;
  }
  if (OnUiThread()) {
    // Earlier changes posted by jobs go first, so the widgets see the
    // changes in the order the copy saw them.
    Flush();
  } else if (post) {
    QMetaObject::invokeMethod(this, &QtDialogPort::Flush, Qt::QueuedConnection);
  }
}

void QtDialogPort::Flush() {
  QHash<int, unsigned> dirty;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock means that changes made while the widgets update collect in a fresh
    // set for the next Flush.
    dirty.swap(dirty_);
    flushPosted_ = false;
  }
  for (auto it = dirty.cbegin(); it != dirty.cend(); ++it) Apply(it.key(), it.value());
}

void QtDialogPort::Apply(int id, unsigned aspects) {
  QWidget* widget = bound_.value(id);
  // For a control that was never bound, changes stay in the copy only.
  if (widget == nullptr) return;
  ControlState state;
  {
    std::lock_guard lock(mutex_);
    state = controls_.value(id);
  }
  // The widget takes what the copy holds now; its own signals must not
  // write that back as if the user had changed it.
  applying_ = true;
  auto* combo = qobject_cast<QComboBox*>(widget);
  // Reloading a list-only combo's items clears its selection, so the index is set again
  // afterwards.
  if (combo != nullptr && (aspects & kItems) && !combo->isEditable()) {
    combo->clear();
    combo->addItems(state.items);
    aspects |= kIndex;
  }
  if (auto* box = qobject_cast<CComboBox2*>(widget); box != nullptr && (aspects & kCandidates)) {
    box->SetCandidates(state.candidates);
  }
  if (aspects & kText) {
    if (combo != nullptr && combo->isEditable()) {
      // The text is set only when it differs, so the field is not rewritten with text it already
      // shows.
      if (combo->currentText() != state.text) combo->setEditText(state.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(state.text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      group->setTitle(state.text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      // Rich-text labels pass through LinkMarkup, so a bare "<a>" tag becomes a link that can be
      // followed.
      label->setText(label->textFormat() == Qt::RichText ? LinkMarkup(state.text) : state.text);
    }
  }
  if (combo != nullptr && (aspects & kIndex)) combo->setCurrentIndex(state.currentIndex);
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && (aspects & kChecked)) {
    button->setChecked(state.checked);
  }
  if (aspects & kEnabled) widget->setEnabled(state.enabled);
  applying_ = false;
  // Visibility is set after applying_ is cleared, and only when the hidden state disagrees with
  // the copy. For example, a hidden widget whose copy says visible is shown, and only then is
  // visibilityChanged emitted.
  if ((aspects & kVisible) && widget->isHidden() == state.visible) {
    widget->setVisible(state.visible);
    Q_EMIT visibilityChanged(id, state.visible);
  }
}

void QtDialogPort::SetControlText(int id, const QString& text) {
  Change(id, kText, [&](ControlState& c) { c.text = text; });
}

QString QtDialogPort::ControlText(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).text;
}

void QtDialogPort::EnableControl(int id, bool enable) {
  Change(id, kEnabled, [&](ControlState& c) { c.enabled = enable; });
}

bool QtDialogPort::IsControlEnabled(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).enabled;
}

void QtDialogPort::ShowControl(int id, bool show) {
  Change(id, kVisible, [&](ControlState& c) { c.visible = show; });
}

bool QtDialogPort::IsControlVisible(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).visible;
}

void QtDialogPort::SetChecked(int id, bool checked) {
  Change(id, kChecked, [&](ControlState& c) { c.checked = checked; });
}

bool QtDialogPort::IsChecked(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).checked;
}

int QtDialogPort::CurrentIndex(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).currentIndex;
}

void QtDialogPort::SetListItems(int id, const QStringList& items) {
  // New items leave nothing selected, so the index is written as -1 along with them.
  Change(id, kItems | kIndex, [&](ControlState& c) {
    c.items = items;
    c.currentIndex = -1;
  });
}

void QtDialogPort::SetCurrentIndex(int id, int index) {
  // An index outside the items becomes -1; with 3 items, both 3 and -2 clear the selection.
  Change(id, kIndex, [&](ControlState& c) { c.currentIndex = index >= 0 && index < c.items.size() ? index : -1; });
}

void QtDialogPort::AddCandidate(int id, const QString& text) {
  Change(id, kCandidates, [&](ControlState& c) { c.candidates.append(text); });
}

void QtDialogPort::ClearCandidates(int id) {
  Change(id, kCandidates, [&](ControlState& c) { c.candidates.clear(); });
}

QStringList QtDialogPort::Candidates(int id) {
  std::lock_guard lock(mutex_);
  return controls_.value(id).candidates;
}

// --- Calls that wait for the user or the window.

bool QtDialogPort::RunWaiting(const std::function<void()>& action) {
  // Once closing has begun, nothing runs and the caller gets false.
  if (closing_) return false;
  if (OnUiThread()) {
    action();
    return true;
  }
  // The waiter is shared, so the queued call can still write to it after the caller has stopped
  // waiting.
  auto waiter = std::make_shared<Waiter>();
  // `action` is captured by reference from the caller's frame, which stays alive while the caller
  // waits.
  QMetaObject::invokeMethod(
      this,
      [this, waiter, &action] {
        {
          std::lock_guard lock(waitMutex_);
          // The caller stopped waiting when closing began; `action` may
          // be gone with it.
          if (closing_) return;
          waiter->started = true;
        }
        action();
        {
          std::lock_guard lock(waitMutex_);
          waiter->done = true;
        }
        waitChanged_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(waitMutex_);
  // An action that began runs to its end (on the UI thread, which closing
  // does not interrupt); one that has not begun never will once closing
  // began.
  waitChanged_.wait(lock, [&] { return waiter->done || (closing_ && !waiter->started); });
  // The result is false when closing began before the action started.
  return waiter->done;
}

// Unlike RunWaiting, the queued call owns `ask`, so the caller can stop waiting as soon as closing
// begins; an answer not yet given then becomes byDefault.
MessageAnswer QtDialogPort::WaitForAnswer(std::function<MessageAnswer()> ask, MessageAnswer byDefault) {
  if (closing_) return byDefault;
  if (OnUiThread()) return ask();
  auto waiter = std::make_shared<Waiter>();
  QMetaObject::invokeMethod(
      this,
      [this, waiter, ask = std::move(ask)] {
        if (closing_) return;
        const MessageAnswer answer = ask();
        {
          std::lock_guard lock(waitMutex_);
          waiter->answer = answer;
          waiter->done = true;
        }
        waitChanged_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(waitMutex_);
  waitChanged_.wait(lock, [&] { return waiter->done || closing_; });
  return waiter->done ? waiter->answer : byDefault;
}

MessageAnswer QtDialogPort::MessageBox(const QString& text, const QString& caption, MessageButtons buttons) {
  return WaitForAnswer([this, text, caption, buttons] { return ShowBox(text, caption, buttons); },
                       DefaultAnswer(buttons));
}

MessageAnswer QtDialogPort::ShowBox(const QString& text, const QString& caption, MessageButtons buttons) {
  const bool question = buttons == MessageButtons::YesNo;
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Information, caption, text,
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner_);
  box.setDefaultButton(question ? QMessageBox::No : QMessageBox::Ok);
  // The box is listed while open so that BeginClosing can reject it. Once closing has begun, the
  // answer is the default whichever button was pressed.
  openBoxes_.insert(&box);
  const int result = box.exec();
  openBoxes_.remove(&box);
  if (closing_) return DefaultAnswer(buttons);
  if (!question) return MessageAnswer::Ok;
  return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtDialogPort::OpenLogin(const QString& address) {
  // Blocks the calling job until login_ returns on the UI thread. When closing has begun, it
  // returns without opening anything.
  WaitForAnswer(
      [this, address] {
        if (login_) login_(address);
        return MessageAnswer::Ok;
      },
      MessageAnswer::Ok);
}

void QtDialogPort::WithTable(const std::function<void(CMyGridCtrl&)>& action) {
  // The table is reached only on the UI thread while the job waits. After closing has begun, the
  // action is skipped.
  RunWaiting([&] { action(table_); });
}

// --- Posted calls.

void QtDialogPort::Post(std::function<void()> action) {
  // On the UI thread the action runs at once. From other threads it is queued, and dropped if
  // closing has begun by the time it would run.
  if (closing_) return;
  if (OnUiThread()) {
    action();
    return;
  }
  QMetaObject::invokeMethod(
      this,
      [this, action = std::move(action)] {
        if (!closing_) action();
      },
      Qt::QueuedConnection);
}

void QtDialogPort::PostToWindow(std::function<void()> action) { Post(std::move(action)); }

void QtDialogPort::OpenInShell(const QString& target) {
  Post([this, target] {
    if (opener_) opener_(target);
  });
}

void QtDialogPort::StartupDone() {
  Post([this] { Q_EMIT startupDone(); });
}

// The request is queued even on the UI thread, so it goes out after the current call returns.
void QtDialogPort::EndProgram(int exitCode) {
  // Also while closing: the program is to end either way.
  QMetaObject::invokeMethod(
      this, [this, exitCode] { Q_EMIT endProgramRequested(exitCode); }, Qt::QueuedConnection);
}

void QtDialogPort::DownloadDone(qint64 /*elapsedSeconds*/, int /*total*/) {}

int QtDialogPort::AddThumbnail(const QByteArray& pictureBytes) {
  // Decoded and scaled here, off the UI thread; the UI thread only turns
  // the finished picture into a pixmap.
  const QImage thumbnail = MakeThumbnail(QImage::fromData(pictureBytes), kThumbnailWidth, kThumbnailHeight);
  if (thumbnail.isNull()) return -1;
  // Handed out and posted under one lock, so the list gives each picture
  // the index handed out here.
  std::lock_guard lock(mutex_);
  Post([this, thumbnail] { pictures_.Add(thumbnail); });
  // For example, after ClearThumbnails the first three pictures get indexes 0, 1 and 2, and their
  // Adds are posted in that order.
  return thumbnailCount_++;
}

void QtDialogPort::ClearThumbnails() {
  std::lock_guard lock(mutex_);
  // The count reset and the posted Clear happen under the same lock as AddThumbnail, so no index
  // is handed out between them.
  thumbnailCount_ = 0;
  Post([this] { pictures_.Clear(); });
}

void QtDialogPort::BeginClosing() {
  {
    std::lock_guard lock(waitMutex_);
    // The flag is set under waitMutex_ so that a waiter cannot check it and then miss the notify.
    closing_ = true;
  }
  waitChanged_.notify_all();
  // Open boxes are rejected, ending each box's exec(), and closeLogin_ is called, but only on the
  // UI thread, which owns those windows.
  if (OnUiThread()) {
    for (QMessageBox* box : openBoxes_) box->reject();
    if (closeLogin_) closeLogin_();
  }
}

}  // namespace lumvane
