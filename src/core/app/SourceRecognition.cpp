#include "app/SourceRecognition.h"

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "settings/SiteKind.h"

namespace lumvane {

void RecogniseSource(CLumvaneDlg& dlg) { ApplySourceSelection(dlg); }

void ApplySourceSelection(CLumvaneDlg& dlg) {
  DialogPort& port = dlg.Port();
  dlg.CurrentSiteKind = SITE_RENREN;
  if (port.CurrentIndex(IDC_SOURCE) == SITE_QQ) {
    port.SetListItems(IDC_QQ_KIND,
                      {QStringLiteral("QQ空间相册"), QStringLiteral("QQ群相册"), QStringLiteral("腾讯微博相册")});
    port.ShowControl(IDC_QQ_KIND, true);
    port.SetCurrentIndex(IDC_QQ_KIND, 0);
  } else {
    port.ShowControl(IDC_QQ_KIND, false);
  }
}

QStringList BuiltInSourceNames() {
  return {
      QStringLiteral("腾讯QQ"),   QStringLiteral("百度"),      QStringLiteral("网易"),   QStringLiteral("人人网"),
      QStringLiteral("新浪微博"), QStringLiteral("56网"),      QStringLiteral("POCO"),   QStringLiteral("又拍"),
      QStringLiteral("51"),       QStringLiteral("ZOL"),       QStringLiteral("PChome"), QStringLiteral("淘宝/天猫"),
      QStringLiteral("美空"),     QStringLiteral("宝宝树"),    QStringLiteral("太平洋"), QStringLiteral("虎扑"),
      QStringLiteral("京东"),     QStringLiteral("Instagram"), QStringLiteral("花瓣"),   QStringLiteral("Lofter")};
}

}  // namespace lumvane
