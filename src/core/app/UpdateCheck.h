#pragma once
// What start-up does with the configuration's version: a newer one is
// told, its page opened and the program ended; otherwise the bottom status
// line says how the check went and which endpoint and entry answered.

#include <QString>

namespace lumvane {

class CLumvaneDlg;

// Texts of the check.
QString NewVersionNotice();
QString UpToDateText();
QString NoConfigurationText();
QString NoEndpointText();

// Runs on the start-up thread once the source list is in place.
void CheckForUpdate(CLumvaneDlg& dlg);

}  // namespace lumvane
