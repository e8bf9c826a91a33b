#include "app/StartupThread.h"

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "app/SourceRecognition.h"
#include "app/UpdateCheck.h"
#include "settings/SiteKind.h"
#include "web/PageFetcher.h"

namespace lumvane {

QString ProductIdentifier() { return QString::asprintf("%s_%d", "lumvane", 3); }

QStringList SourceListOrBuiltIn(const QStringList& configured) {
  // Item i names site kind i, so a short list is completed rather than
  // leaving Renren's place empty.
  QStringList names = BuiltInSourceNames();
  for (qsizetype i = 0; i < configured.size(); ++i) {
    if (i < names.size()) {
      if (!configured[i].isEmpty()) names[i] = configured[i];
    } else {
      names.append(configured[i]);
    }
  }
  return names;
}

void StartupThread(CLumvaneDlg& dlg) {
  QStringList sources;
  dlg.Config.SetEndpoints(dlg.Sites().configEndpoints);
  if (dlg.Config.HasEndpoints()) {
    const std::unique_ptr<PageFetcher> fetcher = dlg.NewFetcher();
    dlg.Config.FetchConfig(*fetcher, ProductIdentifier(), sources);
  }
  DialogPort& port = dlg.Port();
  port.StartupDone();
  port.SetListItems(IDC_SOURCE, SourceListOrBuiltIn(sources));
  port.SetCurrentIndex(IDC_SOURCE, SITE_RENREN);
  // Applied before the address is recognised, not after: applying again
  // would put a recognised QQ sub-kind back on its first item.
  ApplySourceSelection(dlg);
  RecogniseSource(dlg);
  dlg.StartupDone = 1;
  CheckForUpdate(dlg);
}

}  // namespace lumvane
