#pragma once
// The only way jobs reach the main window. The Qt window mirrors control
// state and posts updates, and waits for its UI thread only in message
// boxes, the sign-in window and WithTable; the command line answers on the
// console; tests record the calls. Every call may come from any thread.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace lumvane {

class CMyGridCtrl;

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The answer a message box gives when nobody can answer it: No to a
// question, Ok otherwise.
inline MessageAnswer DefaultAnswer(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

class DialogPort {
 public:
  virtual ~DialogPort() = default;

  virtual void SetControlText(int id, const QString& text) = 0;
  virtual QString ControlText(int id) = 0;
  virtual void EnableControl(int id, bool enable) = 0;
  virtual void ShowControl(int id, bool show) = 0;
  virtual bool IsControlVisible(int id) = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) = 0;
  // Selected item of a list control, -1 when none.
  virtual int CurrentIndex(int id) = 0;
  // Replaces the items of a drop-down list (the source list 1002, the QQ
  // sub-kind list 1035); nothing is selected afterwards.
  virtual void SetListItems(int id, const QStringList& items) = 0;
  // Selects item `index` of a list control (-1: none).
  virtual void SetCurrentIndex(int id, int index) = 0;

  // Adds a suggestion to the address box (1001) or the save-path box (1000).
  virtual void AddCandidate(int id, const QString& text) = 0;
  virtual void ClearCandidates(int id) = 0;

  // Modal message box; returns the button pressed (the default answer once
  // closing began).
  virtual MessageAnswer MessageBox(const QString& text, const QString& caption, MessageButtons buttons) = 0;
  // Opens a folder or web address with the desktop's default handler.
  virtual void OpenInShell(const QString& target) = 0;
  // WM_OPEN_LOGIN: opens the sign-in window at `address` and returns when
  // the user has closed it (at once once closing began).
  virtual void OpenLogin(const QString& address) = 0;
  // WM_STARTUP_DONE: the start-up configuration has been fetched; the
  // window hides the splash and shows itself. Posted, never waits.
  virtual void StartupDone() = 0;
  // Ends the program with `exitCode` (a newer version was found). Posted,
  // never waits; the window closes as it always does.
  virtual void EndProgram(int exitCode) = 0;
  // WM_DOWNLOAD_DONE: an engine run ended.
  virtual void DownloadDone(qint64 elapsedSeconds, int total) = 0;

  // Runs `action` on the album table where the window keeps it (on the UI
  // thread in the Qt window), and returns when it is done. Once closing
  // began it returns without running the action: a caller that gets
  // nothing from the table ends its work.
  virtual void WithTable(const std::function<void(CMyGridCtrl&)>& action) = 0;

  // The thumbnail view's pictures. Makes the picture in `pictureBytes` a
  // cover of the window's picture list and returns its index there; -1
  // when the bytes hold no picture or the window shows no pictures. The
  // picture is decoded and scaled on the calling thread.
  virtual int AddThumbnail(const QByteArray& pictureBytes) { return -1; }
  // Empties the picture list: a new album list begins.
  virtual void ClearThumbnails() {}

  // Runs `action` on the window's thread without waiting for it: how a job
  // changes what the window owns (settings, histories). The action may
  // refer to the window's model, which outlives every action the window
  // runs; once closing began the window may drop it.
  virtual void PostToWindow(std::function<void()> action) = 0;

  // The window begins to close. From now on every call that waits for the
  // user or the window returns at once with its default answer, calls
  // already waiting are released, and every other call is harmless; so the
  // window can stop and join the jobs without a deadlock. There is no way
  // back.
  virtual void BeginClosing() = 0;
};

}  // namespace lumvane
