#pragma once
// The main window's DialogPort. It keeps a copy of every control's state
// that the widgets keep current, so a job reads controls without waiting
// for the UI thread, and posts every change to the UI thread, where the
// widgets take it. Only the message box, the sign-in window and WithTable
// wait for the UI thread, and closing releases them at once. Calls made on
// the UI thread itself run at once. The album table and the thumbnail
// pictures live here, beside the widgets that show them.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "app/DialogPort.h"
#include "grid/GridPixmapList.h"
#include "table/MyGridCtrl.h"

class QMessageBox;
class QWidget;

namespace lumvane {

class QtDialogPort : public QObject, public DialogPort {
  Q_OBJECT

 public:
  // Created on the UI thread.
  QtDialogPort();
  ~QtDialogPort() override;

  // --- The window's side, UI thread only.
  // Binds control `id` to `widget`: the copy takes the widget's state now,
  // and the widget keeps it current from then on.
  void BindControl(int id, QWidget* widget);
  QWidget* Control(int id) const;
  QList<int> BoundIds() const { return bound_.keys(); }
  // Owner of message boxes.
  void SetOwnerWindow(QWidget* owner) { owner_ = owner; }
  // Runs the sign-in window (modal) at an address; the window sets it.
  void SetLoginHandler(std::function<void(const QString&)> handler) { login_ = std::move(handler); }
  // Closes an open sign-in window; called when closing begins.
  void SetLoginCloser(std::function<void()> closer) { closeLogin_ = std::move(closer); }
  // How targets are opened; the desktop's default handler unless replaced.
  void SetShellOpener(std::function<void(const QString&)> opener) { opener_ = std::move(opener); }
  CMyGridCtrl& Table() { return table_; }
  GridPixmapList& Pictures() { return pictures_; }
  bool IsClosing() const { return closing_; }
  // The candidates of box `id` as the copy holds them.
  QStringList Candidates(int id);

  // --- DialogPort, any thread.
  void SetControlText(int id, const QString& text) override;
  QString ControlText(int id) override;
  void EnableControl(int id, bool enable) override;
  bool IsControlEnabled(int id);
  void ShowControl(int id, bool show) override;
  bool IsControlVisible(int id) override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) override;
  int CurrentIndex(int id) override;
  void SetListItems(int id, const QStringList& items) override;
  void SetCurrentIndex(int id, int index) override;
  void AddCandidate(int id, const QString& text) override;
  void ClearCandidates(int id) override;
  MessageAnswer MessageBox(const QString& text, const QString& caption, MessageButtons buttons) override;
  void OpenInShell(const QString& target) override;
  void OpenLogin(const QString& address) override;
  void StartupDone() override;
  void EndProgram(int exitCode) override;
  void DownloadDone(qint64 elapsedSeconds, int total) override;
  void WithTable(const std::function<void(CMyGridCtrl&)>& action) override;
  int AddThumbnail(const QByteArray& pictureBytes) override;
  void ClearThumbnails() override;
  void PostToWindow(std::function<void()> action) override;
  void BeginClosing() override;

 Q_SIGNALS:
  // On the UI thread.
  void startupDone();
  void endProgramRequested(int exitCode);
  // A control was shown or hidden (the window moves what sits beside it).
  void visibilityChanged(int id, bool visible);

 private:
  enum Aspect : unsigned {
    kItems = 1,
    kCandidates = 2,
    kText = 4,
    kIndex = 8,
    kChecked = 16,
    kEnabled = 32,
    kVisible = 64,
  };
  struct ControlState {
    QString text;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int currentIndex = -1;
    QStringList items;
    QStringList candidates;
  };
  // A job waiting for the UI thread.
  struct Waiter {
    bool started = false;
    bool done = false;
    MessageAnswer answer = MessageAnswer::Ok;
  };

  bool OnUiThread() const;
  // Changes control `id`'s copy under the lock and has the widget follow.
  void Change(int id, unsigned aspects, const std::function<void(ControlState&)>& change);
  void Flush();
  void Apply(int id, unsigned aspects);
  // Runs `action` on the UI thread unless closing; from another thread it
  // waits until it ran or closing began. False when it did not run. For
  // actions that never run an event loop of their own: one that began is
  // waited for.
  bool RunWaiting(const std::function<void()>& action);
  // Asks the user on the UI thread (`ask` owns what it needs) and waits for
  // the answer, or until closing begins: then `byDefault`, even while the
  // question is still shown, since the window may be closing from inside
  // its event loop.
  MessageAnswer WaitForAnswer(std::function<MessageAnswer()> ask, MessageAnswer byDefault);
  void Post(std::function<void()> action);
  MessageAnswer ShowBox(const QString& text, const QString& caption, MessageButtons buttons);

  std::mutex mutex_;  // guards controls_, dirty_, flushPosted_, thumbnailCount_
  QHash<int, ControlState> controls_;
  QHash<int, unsigned> dirty_;
  bool flushPosted_ = false;
  int thumbnailCount_ = 0;

  std::atomic<bool> closing_{false};
  std::mutex waitMutex_;
  std::condition_variable waitChanged_;

  // UI thread only.
  QHash<int, QPointer<QWidget>> bound_;
  bool applying_ = false;
  QPointer<QWidget> owner_;
  QSet<QMessageBox*> openBoxes_;
  std::function<void(const QString&)> login_;
  std::function<void()> closeLogin_;
  std::function<void(const QString&)> opener_;
  CMyGridCtrl table_;
  GridPixmapList pictures_;
};

}  // namespace lumvane
