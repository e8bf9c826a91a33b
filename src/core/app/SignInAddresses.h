#pragma once
// Where each sign-in entry of the main menu opens the sign-in window: the
// sites' public hosts by role, with the paths and queries the sites use for
// signing in. Renren's address follows the configured main host.

#include <QString>
#include <array>

#include "web/SiteConfig.h"

namespace lumvane {

// Menu commands that open the sign-in window.
enum SignInCommand : int {
  ID_LOGIN_QQ = 32781,
  ID_LOGIN_TENCENT_WEIBO = 32782,
  ID_LOGIN_BAIDU = 32789,
  ID_LOGIN_NETEASE = 32790,
  ID_LOGIN_RENREN = 32791,
  ID_LOGIN_YUPOO = 32792,
  ID_LOGIN_MOKO = 32793,
  ID_LOGIN_SINA_WEIBO = 32794,
  ID_LOGIN_CUSTOM = 32795,
  ID_LOGIN_TAOBAO = 32803,
  ID_LOGIN_56 = 32813,
  ID_LOGIN_HUPU = 32815,
};

inline constexpr std::array<int, 12> kSignInCommands = {
    ID_LOGIN_QQ,   ID_LOGIN_TENCENT_WEIBO, ID_LOGIN_BAIDU,  ID_LOGIN_NETEASE, ID_LOGIN_RENREN, ID_LOGIN_YUPOO,
    ID_LOGIN_MOKO, ID_LOGIN_SINA_WEIBO,    ID_LOGIN_CUSTOM, ID_LOGIN_TAOBAO,  ID_LOGIN_56,     ID_LOGIN_HUPU};

// The page "自定义登录" starts on: a blank page, where the user types any
// address.
inline constexpr char kCustomSignInPage[] = "about:blank";

// The start address of sign-in command `command`, empty for any other
// command. `addressBoxText` is the main window's address box (1001) and
// `qqSubKind` the selected item of the QQ sub-kind list (1035, -1 for
// none): a box holding only digits (a QQ number) with item 0 selected opens
// that user's QQ Zone page.
QString SignInAddress(int command, const SiteConfig& sites, const QString& addressBoxText, int qqSubKind);

}  // namespace lumvane
