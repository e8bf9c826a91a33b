/*
 * Renders the main host's sign-in form and its signed-in home page as UTF-8 HTML that shares one
 * style sheet and one header bar. The form posts to /login with the fields SignInDesk reads:
 * origURL, email, password and autoLogin. Every inserted value passes through HtmlText. Both pages
 * carry a default PageStyle, so no user's charset or gzip setting applies to them.
 */
#include "samplesite/SignInPages.h"

#include "samplesite/PhotoAddresses.h"
#include "samplesite/SiteText.h"

namespace lumvane {
namespace {

const QString kStyle = QStringLiteral(
    "<style>\n"
    "body{margin:0;background:#eef1f5;font-family:\"Microsoft YaHei\",\"WenQuanYi Micro Hei\",sans-serif;"
    "font-size:14px;color:#333}\n"
    ".head{background:#005eac;color:#fff;padding:10px 24px;font-size:22px;font-weight:bold}\n"
    ".box{width:320px;margin:28px auto;background:#fff;border:1px solid #d3dae3;padding:16px 28px 20px}\n"
    "h2{font-size:18px;margin:4px 0 14px}\n"
    "label.field{display:block;margin:10px 0 4px}\n"
    "input[type=text],input[type=password]{box-sizing:border-box;width:100%;padding:6px;border:1px solid #b8c2cc}\n"
    ".auto{display:block;margin:12px 0}\n"
    "button{width:100%;padding:8px;background:#005eac;color:#fff;border:0;font-size:16px}\n"
    ".error{color:#c00}\n"
    ".demo{margin-top:16px;padding-top:10px;border-top:1px dashed #ccd;color:#666}\n"
    "</style>\n");

// Puts the shared style and header bar in front of each page's body.
QString Page(const QString& title, const QString& body) {
  return HtmlDocument(title, PageCharset::Utf8, kStyle + u"<div class=\"head\">人人网</div>\n" + body);
}

}  // namespace

SitePage SignInPage(const SignInAccount& account, const QString& returnAddress, bool failed,
                    const QString& typedAccount) {
  QString body = QStringLiteral("<div class=\"box\">\n<h2>登录人人网</h2>\n");
  // The error paragraph only appears after a refused sign-in, under id "error".
  if (failed) body += QStringLiteral("<p class=\"error\" id=\"error\">帐号或密码错误，请重新输入</p>\n");
  // The return address rides back in a hidden field, so the POST can check it again. The account
  // field is prefilled with what was typed before.
  body +=
      u"<form id=\"loginForm\" method=\"post\" action=\"/login\">\n"
      u"<input type=\"hidden\" name=\"origURL\" value=\"" +
      HtmlText(returnAddress) +
      u"\">\n"
      u"<label class=\"field\" for=\"email\">帐号</label>"
      u"<input type=\"text\" id=\"email\" name=\"email\" autocomplete=\"username\" value=\"" +
      HtmlText(typedAccount) +
      u"\">\n"
      u"<label class=\"field\" for=\"password\">密码</label>"
      u"<input type=\"password\" id=\"password\" name=\"password\" autocomplete=\"current-password\">\n"
      u"<label class=\"auto\"><input type=\"checkbox\" id=\"autoLogin\" name=\"autoLogin\" value=\"true\">"
      u"下次自动登录</label>\n"
      u"<button type=\"submit\" id=\"login\">登录</button>\n"
      u"</form>\n"
      u"<p class=\"demo\">示例帐号：" +
      HtmlText(account.account) + u"　密码：" + HtmlText(account.password) + u"</p>\n</div>";
  return {Page(QStringLiteral("人人网 - 登录"), body), "text/html", PageStyle{}};
}

SitePage SignedInPage(const SampleSiteContent& content) {
  // The greeting uses content.visitorName as the content builder set it.
  QString body = u"<div class=\"box\">\n<h2 id=\"greeting\">欢迎，" + HtmlText(content.visitorName) +
                 u"</h2>\n<p>你已登录。关闭登录窗口后即可下载好友的相册：</p>\n<ul>\n";
  for (const SampleUser& user : content.users) {
    // Only users who need sign-in are listed. Each links to its full album list through PhotoUrl.
    if (!user.signInRequired) continue;
    body += u"<li><a href=\"" + PhotoUrl(user, QStringLiteral("/albumlist/v7?showAll=1")) + u"\">" +
            HtmlText(user.name) + u"的相册</a></li>\n";
  }
  // The sign-out link is relative, so it reaches /logout on the main host, where SignInDesk
  // handles it.
  body += QStringLiteral("</ul>\n<p><a href=\"/logout\">退出</a></p>\n</div>");
  return {Page(QStringLiteral("人人网 - 我的主页"), body), "text/html", PageStyle{}};
}

}  // namespace lumvane
