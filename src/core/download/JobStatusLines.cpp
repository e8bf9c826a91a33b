#include "download/JobStatusLines.h"

#include "app/ControlIds.h"
#include "app/DialogPort.h"
#include "download/DownloadTexts.h"

namespace lumvane {

JobStatusLines::JobStatusLines(DialogPort& port, int albumCount) : port_(port), albumCount_(albumCount) {}

void JobStatusLines::Show(const QString& text) { port_.SetControlText(IDC_STATUS2, text); }

void JobStatusLines::ShowOldest(int position) {
  std::lock_guard lock(mutex_);
  oldest_ = position;
  port_.SetControlText(IDC_STATUS1, AlbumPositionStatus(position, albumCount_));
  Show(QStringLiteral("......"));
  // operator[] makes an empty entry for an album with no news yet, so only "......" is shown for
  // it.
  const Album& album = albums_[position];
  if (album.collected > 0) Show(CollectedStatus(album.collected));
  if (album.started) Show(QString::fromUtf16(kDownloadStartedStatus));
  if (album.done > 0) Show(ProgressStatus(album.done, album.total));
  if (album.noRoom) Show(QString::fromUtf16(kNoRoomStatus));
}

void JobStatusLines::Collected(int position, int count) {
  std::lock_guard lock(mutex_);
  albums_[position].collected = count;
  if (position == oldest_) Show(CollectedStatus(count));
}

void JobStatusLines::DownloadStarted(int position) {
  std::lock_guard lock(mutex_);
  Album& album = albums_[position];
  if (album.started) return;
  album.started = true;
  if (position == oldest_) Show(QString::fromUtf16(kDownloadStartedStatus));
}

void JobStatusLines::Progress(int position, int done, int total) {
  std::lock_guard lock(mutex_);
  Album& album = albums_[position];
  // Workers report after they let go of the job's lock: an older count may
  // arrive late.
  if (done < album.done || (done == album.done && total == album.total)) return;
  album.done = done;
  album.total = total;
  if (position == oldest_) Show(ProgressStatus(done, total));
}

void JobStatusLines::Failures(int position, int failed) {
  std::lock_guard lock(mutex_);
  // Not stored, so ShowOldest never replays it.
  if (position == oldest_) Show(QString::fromUtf16(kAlbumFailuresStatus).arg(failed));
}

void JobStatusLines::SlowDown(int seconds) {
  std::lock_guard lock(mutex_);
  // Not stored either; the next shown news of the oldest album replaces it.
  Show(SlowDownStatus(seconds));
}

void JobStatusLines::NoRoom(int position) {
  std::lock_guard lock(mutex_);
  Album& album = albums_[position];
  if (album.noRoom) return;
  album.noRoom = true;
  if (position == oldest_) Show(QString::fromUtf16(kNoRoomStatus));
}

void JobStatusLines::Forget(int position) {
  std::lock_guard lock(mutex_);
  albums_.erase(position);
}

}  // namespace lumvane
