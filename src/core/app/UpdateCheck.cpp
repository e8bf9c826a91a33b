/*
 * Decides after start-up whether a newer version exists, with configuration field 0 as the version
 * and field 1 as the page to open. Otherwise it writes the outcome to the bottom status line.
 */
#include "app/UpdateCheck.h"

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "app/VersionNumber.h"

namespace lumvane {

QString NewVersionNotice() { return QStringLiteral("发现新版本，请下载更新后再使用。\n点击确定打开更新页面。"); }

QString UpToDateText() { return QStringLiteral("已是最新版本"); }

QString NoConfigurationText() { return QStringLiteral("未能获取更新信息"); }

QString NoEndpointText() { return QStringLiteral("未设置更新服务器"); }

void CheckForUpdate(CLumvaneDlg& dlg) {
  DialogPort& port = dlg.Port();
  const RemoteConfig& config = dlg.Config;
  // With fewer than two fields, even a newer version falls through to the status text.
  if (config.FieldCount() >= 2 && IsNewerVersion(config.GetField(0))) {
    port.ShowControl(IDC_UPDATE_LINK, true);
    port.MessageBox(NewVersionNotice(), CLumvaneDlg::ProductName(), MessageButtons::Ok);
    port.OpenInShell(config.GetField(1));
    port.EndProgram(0);
    return;
  }
  // A check that got no answer must not read as "up to date".
  const QString outcome = config.FieldCount() > 0 ? UpToDateText()
                          : config.HasEndpoints() ? NoConfigurationText()
                                                  : NoEndpointText();
  // Endpoint 2, entry 1 appends "\tSrv Info:2_1"; "0_0" means no endpoint was asked.
  port.SetControlText(IDC_BOTTOM_STATUS,
                      outcome + QString::asprintf("\tSrv Info:%d_%d", config.EndpointNumber(), config.EntryNumber()));
}

}  // namespace lumvane
