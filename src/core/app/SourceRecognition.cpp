/*
 * Matches the address box's text against an ordered table of domain fragments to pick a site kind,
 * then drives the source list and the QQ sub-kind list through the port. RecogniseSource reads the
 * box, selects a kind and calls ApplySourceSelection. That call refills the sub-kind list on item
 * 0, and only afterwards is a recognised QQ sub-kind set, so the order of these two steps matters.
 */
#include "app/SourceRecognition.h"

#include <array>

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "settings/SiteKind.h"
#include "web/WebAddress.h"

namespace lumvane {
namespace {

struct DomainRow {
  const char16_t* text;
  SiteKind kind;
};

// Earlier rows win: an address naming two sites takes the first one here.
constexpr std::array<DomainRow, 23> kRecognitionTable{{
    {u"qq.com/", SITE_QQ},
    {u"baidu.com", SITE_BAIDU},
    {u"163.com", SITE_NETEASE},
    {u"renren.com", SITE_RENREN},
    {u"sina.com", SITE_SINA_WEIBO},
    {u"weibo.com/", SITE_SINA_WEIBO},
    {u"56.com", SITE_56},
    {u"poco.cn", SITE_POCO},
    {u"yupoo.com", SITE_YUPOO},
    {u"51.com", SITE_51},
    {u"zol.com/", SITE_ZOL},
    {u"pchome.com", SITE_PCHOME},
    {u"taobao.com", SITE_TAOBAO},
    {u"tmall.com/", SITE_TAOBAO},
    {u"1688.com", SITE_TAOBAO},
    {u"moko.cc", SITE_MOKO},
    {u"babytree.com", SITE_BABYTREE},
    {u"pconline.com", SITE_PCONLINE},
    {u"hupu.com", SITE_HUPU},
    {u"jd.com", SITE_JD},
    {u"instagram.com", SITE_INSTAGRAM},
    {u"huaban.com", SITE_HUABAN},
    {u"lofter.com", SITE_LOFTER},
}};

constexpr char16_t kTencentWeiboHost[] = u"t.qq.com";
constexpr char16_t kQqGroupHost[] = u"qun.qq.com";

// The text occurs in the address, but not as its very start.
bool ContainsAfterStart(const QString& address, QStringView text) { return address.indexOf(text, 1) >= 0; }

}  // namespace

int RecognisedSourceKind(const QString& address) {
  if (!ContainsWebAddress(address)) return -1;
  for (const DomainRow& row : kRecognitionTable) {
    if (ContainsAfterStart(address, row.text)) return row.kind;
  }
  return -1;
}

int RecognisedQqSubKind(const QString& address) {
  // Checked before the group host, so an address holding both texts counts as Tencent Weibo.
  if (ContainsAfterStart(address, kTencentWeiboHost)) return 2;
  if (ContainsAfterStart(address, kQqGroupHost)) return 1;
  return 0;
}

void RecogniseSource(CLumvaneDlg& dlg) {
  DialogPort& port = dlg.Port();
  const QString address = port.ControlText(IDC_ADDRESS);
  if (!ContainsWebAddress(address)) return;
  int kind = RecognisedSourceKind(address);
  // An unrecognised web address keeps the current selection, which is still applied again below.
  if (kind < 0) kind = port.CurrentIndex(IDC_SOURCE);
  port.SetCurrentIndex(IDC_SOURCE, kind);
  ApplySourceSelection(dlg);
  // The sub-kind is set only after ApplySourceSelection, which puts the sub-kind list back on item
  // 0.
  if (kind == SITE_QQ) {
    const int subKind = RecognisedQqSubKind(address);
    // ApplySourceSelection already selected item 0, so only 1 and 2 need setting.
    if (subKind != 0) port.SetCurrentIndex(IDC_QQ_KIND, subKind);
  }
}

void ApplySourceSelection(CLumvaneDlg& dlg) {
  dlg.CurrentSiteKind = SITE_RENREN;
  DialogPort& port = dlg.Port();
  if (port.CurrentIndex(IDC_SOURCE) == SITE_QQ) {
    // Refilling the list resets its index to -1, so it is then put on item 0.
    port.SetListItems(IDC_QQ_KIND, QqSubKindNames());
    port.ShowControl(IDC_QQ_KIND, true);
    port.SetCurrentIndex(IDC_QQ_KIND, 0);
  } else {
    port.ShowControl(IDC_QQ_KIND, false);
  }
}

QStringList BuiltInSourceNames() {
  return {
      QStringLiteral("腾讯QQ"),   QStringLiteral("百度相册"),  QStringLiteral("网易相册"), QStringLiteral("人人网"),
      QStringLiteral("新浪微博"), QStringLiteral("56相册"),    QStringLiteral("POCO"),     QStringLiteral("又拍网"),
      QStringLiteral("51相册"),   QStringLiteral("ZOL"),       QStringLiteral("PChome"),   QStringLiteral("淘宝"),
      QStringLiteral("美空"),     QStringLiteral("宝宝树"),    QStringLiteral("太平洋"),   QStringLiteral("虎扑"),
      QStringLiteral("京东"),     QStringLiteral("Instagram"), QStringLiteral("花瓣"),     QStringLiteral("LOFTER")};
}

QStringList QqSubKindNames() {
  return {QStringLiteral("QQ空间相册"), QStringLiteral("QQ群相册"), QStringLiteral("腾讯微博相册")};
}

}  // namespace lumvane
