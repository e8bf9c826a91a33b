/*
 * Maps each sign-in menu command to the start address of its sign-in window. Only the QQ entry
 * depends on the address box, and only Renren's depends on the configured host.
 */
#include "app/SignInAddresses.h"

namespace lumvane {
namespace {

bool IsQqNumber(const QString& text) {
  // Empty text is not a number, and any character outside ASCII 0–9 rejects the text, including an
  // inner space or a full-width digit.
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

QString QqZoneAddress(const QString& addressBoxText, int qqSubKind) {
  QString address = QStringLiteral("http://user.qzone.qq.com/");
  const QString number = addressBoxText.trimmed();
  if (qqSubKind == 0 && IsQqNumber(number)) address += number;
  return address;
}

}  // namespace

QString SignInAddress(int command, const SiteConfig& sites, const QString& addressBoxText, int qqSubKind) {
  switch (command) {
    case ID_LOGIN_QQ:
      return QqZoneAddress(addressBoxText, qqSubKind);
    case ID_LOGIN_TENCENT_WEIBO:
      return QStringLiteral("http://t.qq.com/");
    case ID_LOGIN_BAIDU:
      return QStringLiteral("http://hi.baidu.com");
    case ID_LOGIN_NETEASE:
      return QStringLiteral("http://reg.163.com/");
    case ID_LOGIN_RENREN:
      return sites.Url(SiteHost::Main, QString());
    case ID_LOGIN_YUPOO:
      return QStringLiteral("http://www.yupoo.com/account/login/");
    case ID_LOGIN_MOKO:
      return QStringLiteral("http://www.moko.cc/jsps/common/login.jsp?tourl=http%3A//www.moko.cc/");
    case ID_LOGIN_SINA_WEIBO:
      return QStringLiteral("http://weibo.com");
    case ID_LOGIN_CUSTOM:
      return QString::fromLatin1(kCustomSignInPage);
    case ID_LOGIN_TAOBAO:
      return QStringLiteral("https://login.taobao.com/member/login.jhtml");
    case ID_LOGIN_56:
      return QStringLiteral("http://user.56.com/login/");
    case ID_LOGIN_HUPU:
      return QStringLiteral("http://passport.hupu.com/login");
    default:
      // Commands outside the sign-in enum give an empty address.
      return {};
  }
}

}  // namespace lumvane
