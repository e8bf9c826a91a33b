#pragma once
// The start-up thread: fetches the configuration, fills the source list
// and checks for a newer version.

namespace lumvane {

class CLumvaneDlg;

void StartupThread(CLumvaneDlg& dlg);

}  // namespace lumvane
