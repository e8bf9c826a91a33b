#pragma once
// What the download job works with: the main window's model, the program's
// batch and engine, and the job's own working state. A front end keeps one
// beside each window model; the job's handler and every step below it take
// it.

#include "download/DownloadJobState.h"

namespace lumvane {

class CLumvaneDlg;
class DownloadBatch;
class DownloadEngine;

struct DownloadContext {
  CLumvaneDlg& dlg;
  DownloadBatch& batch;
  DownloadEngine& engine;
  DownloadJobState state;  // the job thread's while it runs
  // Each album also gets an aria2 input list. Set by the front end while no
  // download job runs.
  bool aria2List = false;
};

}  // namespace lumvane
