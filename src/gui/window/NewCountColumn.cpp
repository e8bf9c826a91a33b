/*
 * Keeps the album table's note column showing new-picture counts. A 200 ms timer watches the list,
 * download and view states, and once a job has run and all are idle, Recount starts a
 * NewPictureCounter over every album. Its results are queued back to this object's thread, where
 * Show writes one only if its generation still matches. Stop bumps the generation and parks the
 * old counter in stopped_ until its worker ends.
 */
#include "window/NewCountColumn.h"

#include <QWidget>
#include <algorithm>

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "catalogue/AlbumTableRows.h"
#include "port/QtDialogPort.h"

namespace lumvane {
namespace {

constexpr int kNoteColumn = 3;
// How often the job states are looked at: a list or download that ended
// starts a count this much later at most.
constexpr int kWatchMs = 200;

bool SomethingRuns(const CLumvaneDlg& dlg) {
  return dlg.ListState != LIST_IDLE || dlg.DownloadState != DOWNLOAD_IDLE || dlg.ViewState != VIEW_IDLE;
}

}  // namespace

// A kind text K and a count of 3 give K, a space, then the counted text. An empty kind text gives
// the counted text alone.
QString NoteWithNewCount(const QString& kindText, int count) {
  const QString counted = QStringLiteral("%1张新图片").arg(count);
  return kindText.isEmpty() ? counted : kindText + u' ' + counted;
}

NewCountColumn::NewCountColumn(CLumvaneDlg& dlg, QtDialogPort& port, QObject* parent)
    : QObject(parent), dlg_(dlg), port_(port) {
  watch_.setInterval(kWatchMs);
  connect(&watch_, &QTimer::timeout, this, &NewCountColumn::WatchJobs);
}

NewCountColumn::~NewCountColumn() {
  Stop();
  for (const auto& counter : stopped_) counter->Wait();
}

void NewCountColumn::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (on) {
    // Seeded from the current state, so a job already running when the toggle goes on still brings
    // a recount when it ends.
    jobRan_ = SomethingRuns(dlg_);
    watch_.start();
    Recount();
  } else {
    watch_.stop();
    Stop();
    ClearCounts();
  }
}

void NewCountColumn::Stop() {
  // Bumped first, so any result the old counter has already queued fails the generation check in
  // Show.
  ++generation_;
  if (counter_) {
    counter_->RequestStop();
    stopped_.push_back(std::move(counter_));
  }
  // Counters whose workers have ended are joined at once.
  std::erase_if(stopped_, [](const std::unique_ptr<NewPictureCounter>& counter) {
    // A counter still running stays parked. The destructor waits on whatever is left.
    if (counter->Running()) return false;
    counter->Wait();
    return true;
  });
}

void NewCountColumn::Recount() {
  Stop();
  // This check comes after Stop, so a refused recount still cancels the count in flight.
  if (!on_ || SomethingRuns(dlg_) || dlg_.ThumbView || dlg_.Albums.Count() == 0) return;
  const QString savePath = port_.ControlText(IDC_SAVE_PATH).trimmed();
  if (savePath.isEmpty()) return;
  ClearCounts();
  std::vector<int> albums(static_cast<size_t>(dlg_.Albums.Count()));
  for (size_t i = 0; i < albums.size(); ++i) albums[i] = static_cast<int>(i);
  const int threads = dlg_.Settings.Params(dlg_.CurrentSiteKind).threadCount;
  // Copied into the callback so each result carries the run it belongs to.
  const int generation = generation_;
  counter_ = std::make_unique<NewPictureCounter>(dlg_);
  counter_->Start(albums, savePath, threads, [this, generation](int albumIndex, const NewPictureCount& count) {
    QMetaObject::invokeMethod(
        this, [this, generation, albumIndex, count] { Show(generation, albumIndex, count); }, Qt::QueuedConnection);
  });
}

void NewCountColumn::JobStarting() {
  Stop();
  jobRan_ = true;
}

// A job too short for the watch to see running was announced by
// JobStarting.
void NewCountColumn::WatchJobs() {
  if (SomethingRuns(dlg_)) {
    // The first time a job is seen running since the last count, the count in flight is cancelled.
    if (!jobRan_) Stop();
    jobRan_ = true;
    return;
  }
  if (!jobRan_) return;
  jobRan_ = false;
  Recount();
}

void NewCountColumn::Show(int generation, int albumIndex, const NewPictureCount& count) {
  // Results from a superseded run, and outcomes other than Counted, are dropped.
  if (generation != generation_ || count.outcome != NewPictureCount::Outcome::Counted) return;
  if (albumIndex < 0 || albumIndex >= dlg_.Albums.Count()) return;
  const QString note = NoteWithNewCount(AlbumKindText(dlg_.Albums.At(albumIndex)), count.count);
  port_.WithTable([&](CMyGridCtrl& table) {
    // Rows are found by the album index stored in their first cell, not by their position.
    for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
      if (table.CellAt(row, 0)->GetData() == albumIndex) table.SetCellText(row, kNoteColumn, note);
    }
  });
}

void NewCountColumn::ClearCounts() {
  // The column is left alone while thumbnails show or a job runs. Only cells whose text differs
  // from the kind text are rewritten.
  if (dlg_.ThumbView || SomethingRuns(dlg_)) return;
  port_.WithTable([this](CMyGridCtrl& table) {
    for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
      const qintptr index = table.CellAt(row, 0)->GetData();
      if (index < 0 || index >= dlg_.Albums.Count()) continue;
      const QString kind = AlbumKindText(dlg_.Albums.At(static_cast<int>(index)));
      if (table.GetCellText(row, kNoteColumn) != kind) table.SetCellText(row, kNoteColumn, kind);
    }
  });
}

}  // namespace lumvane
