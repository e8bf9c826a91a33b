#pragma once
// "New since last time" in the album table's note column: while the menu's
// toggle is on, each album's count of pictures new since the last download
// into the save folder, read in the background within the thread count.
// Counting starts when an album list or a download has ended and stops
// before a job starts; counts of an earlier count are dropped.

#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

#include "download/NewPictureCounter.h"

namespace lumvane {

class CLumvaneDlg;
class QtDialogPort;

class NewCountColumn : public QObject {
  Q_OBJECT

 public:
  NewCountColumn(CLumvaneDlg& dlg, QtDialogPort& port, QObject* parent = nullptr);
  // Stops every count and waits for its workers (the window has aborted
  // the transfers by then, so none waits long).
  ~NewCountColumn() override;

  // The toggle: on counts now (when nothing runs), off clears the counts.
  void SetOn(bool on);
  bool IsOn() const { return on_; }
  // Before a job or the view conversion starts, on the window's thread: the
  // count stops as Stop does, and counts again once everything is idle.
  void JobStarting();
  // No further page is read, and no count arrives any more.
  void Stop();
  // Counts every album of the list again, when on, nothing runs, the list
  // view shows and a save folder is set.
  void Recount();

 private:
  void WatchJobs();
  void Show(int generation, int albumIndex, const NewPictureCount& count);
  // The note column as the album list shows it.
  void ClearCounts();

  CLumvaneDlg& dlg_;
  QtDialogPort& port_;
  bool on_ = false;
  int generation_ = 0;
  bool jobRan_ = false;  // a job or the conversion ran since the last count
  QTimer watch_;
  std::unique_ptr<NewPictureCounter> counter_;
  // Stopped counters whose workers may still be ending their page.
  std::vector<std::unique_ptr<NewPictureCounter>> stopped_;
};

// The note of an album with `count` new pictures: its kind text, then the
// count.
QString NoteWithNewCount(const QString& kindText, int count);

}  // namespace lumvane
