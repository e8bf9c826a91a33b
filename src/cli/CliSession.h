#pragma once
// The main window's model on the console, set up as the window sets itself
// up: one per address the command line works on.

#include <QHash>
#include <QStringList>
#include <atomic>

#include "app/LumvaneDlg.h"
#include "cli/CliOptions.h"
#include "cli/ConsolePort.h"
#include "context/AppContext.h"
#include "download/DownloadContext.h"
#include "download/NewPictureCounter.h"

namespace lumvane {

struct CliSession {
  explicit CliSession(const CliOptions& options, const QStringList& extraConnectTo = {});

  // Runs the album-list job on `address` and waits for it; the number of
  // albums found.
  int ListAlbums(const QString& address);
  // Runs the download job into `folder` and waits for it and for any
  // picture a stop left running.
  void Download(const QString& folder);
  // Counts, for every album listed, the pictures that are new since the
  // last download into `folder`, within the thread count, and waits; keyed
  // by album index. Albums a stop left uncounted are missing.
  QHash<int, NewPictureCount> CountNewPictures(const QString& folder);
  // What the jobs' buttons do when pressed again; a job that had not yet
  // begun does not begin. Any thread.
  void RequestStop();
  bool StopRequested() const { return stopRequested_; }

  AppContext app;
  ConsolePort port;
  CLumvaneDlg dlg;
  DownloadContext download;
  NewPictureCounter newCounter;

 private:
  // A stop asked for while no job ran: the model's request would find
  // nothing to stop.
  std::atomic<bool> stopRequested_{false};
};

}  // namespace lumvane
