#include "app/StartupThread.h"

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "app/SourceRecognition.h"
#include "settings/SiteKind.h"

namespace lumvane {

void StartupThread(CLumvaneDlg& dlg) {
  DialogPort& port = dlg.Port();
  port.StartupDone();
  port.SetListItems(IDC_SOURCE, BuiltInSourceNames());
  port.SetCurrentIndex(IDC_SOURCE, SITE_RENREN);
  RecogniseSource(dlg);
  dlg.StartupDone = 1;
  ApplySourceSelection(dlg);
}

}  // namespace lumvane
