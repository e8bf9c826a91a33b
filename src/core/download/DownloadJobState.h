#pragma once
// What one download job keeps while it walks the chosen albums, and what it
// achieved: the front ends read the counts after the job (the command
// line's exit status and failure list) and the album position while it
// runs (a progress display).

#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

#include "download/DownloadRunReport.h"
#include "settings/SaveRule.h"

namespace lumvane {

struct DownloadJobState {
  DownloadParams engineParams;  // copied at the job's start
  QString saveRoot;             // save path with owner and tag folders
  std::vector<int> chosenAlbums;
  int total = 0;  // pictures collected over all albums

  // Outcome over all albums.
  bool started = false;  // the save path was usable and the albums were walked
  bool stopped = false;  // a stop request ended the job
  int saved = 0;
  int present = 0;   // complete on disk from an earlier run, not fetched
  int filtered = 0;  // dropped by the size filter
  int failed = 0;
  int albumsAtMarker = 0;  // albums whose collecting ended at the last download's first picture
  std::vector<PictureFailure> failures;
  QStringList unwrittenLists;  // address lists that could not be written
  // Picture-list pages that could not be read after an album's first
  // pictures: those albums ended there and got no marker.
  QStringList unreadPages;
  // The site's sign-in page, when the session ended and nobody could sign
  // in again (the command line): the albums that met it ended there.
  QString signInPage;

  // Read by other threads while the job runs.
  // 1-based; 0 before the first album. With albums side by side, the oldest
  // album still in progress.
  std::atomic<int> albumPosition{0};
  std::atomic<int> albumCount{0};

  void Reset() {
    engineParams = {};
    saveRoot.clear();
    chosenAlbums.clear();
    total = 0;
    started = false;
    stopped = false;
    saved = present = filtered = failed = albumsAtMarker = 0;
    failures.clear();
    unwrittenLists.clear();
    unreadPages.clear();
    signInPage.clear();
    albumPosition = 0;
    albumCount = 0;
  }
};

}  // namespace lumvane
