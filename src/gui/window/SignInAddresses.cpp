/*
 * Picks the page the sign-in window opens for each sign-in menu command. Most entries are fixed
 * strings, one comes from the site configuration's main host, and the custom entry opens the
 * maker's home page. The QQ entry may append a number typed in the address box.
 */
#include "window/SignInAddresses.h"

#include "web/SiteConfig.h"
#include "window/MakerAddresses.h"
#include "window/MenuIds.h"

namespace lumvane {
namespace {

// Returns false for empty text, so a blank box never counts as a number. Only the ASCII digits 0
// to 9 pass.
bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

}  // namespace

QString SignInAddress(int command, const SiteConfig& sites, const QString& addressText, bool qqZoneChosen) {
  switch (command) {
    case ID_LOGIN_QQ: {
      const QString number = addressText.trimmed();
      // The number is appended only when it is all digits and QQ Zone is the chosen sub-kind.
      // Otherwise the bare base address is used.
      return QStringLiteral("http://user.qzone.qq.com/") + (AllDigits(number) && qqZoneChosen ? number : QString());
    }
    case ID_LOGIN_TQQ:
      return QStringLiteral("http://t.qq.com/");
    case ID_LOGIN_BAIDU:
      return QStringLiteral("http://i.baidu.com");
    case ID_LOGIN_NETEASE:
      return QStringLiteral("http://reg.163.com/");
    case ID_LOGIN_RENREN:
      return sites.Url(SiteHost::Main, QString());
    case ID_LOGIN_YUPOO:
      return QStringLiteral("http://www.yupoo.com/account/login/");
    case ID_LOGIN_MOKO:
      return QStringLiteral("http://www.moko.cc/jsps/common/login.jsp?tourl=http%3A//www.moko.cc/");
    case ID_LOGIN_SINA:
      return QStringLiteral("http://weibo.com");
    case ID_LOGIN_TAOBAO:
      return QStringLiteral("https://login.taobao.com/member/login.jhtml");
    case ID_LOGIN_56:
      return QStringLiteral("http://user.56.com/login/");
    case ID_LOGIN_HUPU:
      return QStringLiteral("http://passport.hupu.com/login");
    case ID_LOGIN_CUSTOM:
      return QString::fromUtf16(kMakerHomePage);
    default:
      // Any command that is not a sign-in entry gets an empty string.
      return {};
  }
}

}  // namespace lumvane
