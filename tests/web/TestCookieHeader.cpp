// The Cookie header picked from the jar's lines for an address, as handed to
// another download tool: domains, paths, secure cookies, expiry, order.

#include <QTest>

#include "web/CookieHeader.h"

namespace lumvane {
namespace {

// A fixed clock makes the expiry row predictable: 1600000000 is before it and 1800000000 is after
// it, and the row expects a cookie with expiry 0 to be kept.
constexpr qint64 kNow = 1700000000;

// Builds one Netscape cookie-file line: domain, the subdomain flag, path, secure flag, expiry in
// seconds, name and value, joined by tabs.
QByteArray Line(const char* domain, const char* tail, const char* path, const char* secure, const char* expires,
                const char* name, const char* value) {
  return QByteArray(domain) + '\t' + tail + '\t' + path + '\t' + secure + '\t' + expires + '\t' + name + '\t' + value;
}

}  // namespace

class TestCookieHeader : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void picksTheCookiesARequestCarries_data();
  void picksTheCookiesARequestCarries();
};

void TestCookieHeader::picksTheCookiesARequestCarries_data() {
  QTest::addColumn<QList<QByteArray>>("jar");
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("header");
  const QByteArray parent = Line(".rrimg.com", "TRUE", "/", "FALSE", "0", "s", "1");
  const QByteArray hostOnly = Line("fmn.rrimg.com", "FALSE", "/", "FALSE", "0", "h", "2");
  // A leading dot with TRUE in the second field lets the cookie reach hosts under that domain.
  QTest::newRow("parent domain reaches its hosts")
      << QList{parent} << QStringLiteral("http://fmn.rrimg.com/a.jpg") << QStringLiteral("s=1");
  QTest::newRow("host-only cookie stays on its host")
      << QList{hostOnly} << QStringLiteral("http://x.fmn.rrimg.com/a.jpg") << QString();
  // Domains match by whole labels, so a host that only ends with the same letters gets nothing.
  QTest::newRow("no cookie of another site")
      << QList{parent} << QStringLiteral("http://evilrrimg.com/a.jpg") << QString();
  QTest::newRow("host name in any case") << QList{hostOnly} << QStringLiteral("http://FMN.rrimg.com/a.jpg")
                                         << QStringLiteral("h=2");
  // The cookie path must end on a folder boundary: "/fmn" does not cover "/fmn057/", but it does
  // cover "/fmn/".
  QTest::newRow("path prefix ends at a slash") << QList{Line("h.cn", "FALSE", "/fmn", "FALSE", "0", "p", "1")}
                                               << QStringLiteral("http://h.cn/fmn057/a.jpg") << QString();
  QTest::newRow("path covers the folder below it") << QList{Line("h.cn", "FALSE", "/fmn", "FALSE", "0", "p", "1")}
                                                   << QStringLiteral("http://h.cn/fmn/a.jpg") << QStringLiteral("p=1");
  QTest::newRow("secure only over https")
      << QList{Line("h.cn", "FALSE", "/", "TRUE", "0", "k", "1")} << QStringLiteral("http://h.cn/a.jpg") << QString();
  QTest::newRow("secure over https") << QList{Line("h.cn", "FALSE", "/", "TRUE", "0", "k", "1")}
                                     << QStringLiteral("https://h.cn/a.jpg") << QStringLiteral("k=1");
  QTest::newRow("expired left out, session and future kept")
      << QList{Line("h.cn", "FALSE", "/", "FALSE", "1600000000", "old", "1"),
               Line("h.cn", "FALSE", "/", "FALSE", "1800000000", "new", "2"),
               Line("h.cn", "FALSE", "/", "FALSE", "0", "session", "3")}
      << QStringLiteral("http://h.cn/a.jpg") << QStringLiteral("new=2; session=3");
  // A "#HttpOnly_" prefix still marks a cookie rather than a comment. Cookies with longer paths
  // come first, joined by "; ".
  QTest::newRow("HTTP-only cookies go too, longer paths first")
      << QList{Line("h.cn", "FALSE", "/", "FALSE", "0", "a", "1"),
               Line("#HttpOnly_h.cn", "FALSE", "/x/", "FALSE", "0", "b", "2")}
      << QStringLiteral("http://h.cn/x/a.jpg") << QStringLiteral("b=2; a=1");
  // A line with too few fields and a comment line are skipped without hiding the valid line after
  // them.
  QTest::newRow("malformed lines skipped") << QList{QByteArray("h.cn\tFALSE\t/"), QByteArray("# comment"), hostOnly}
                                           << QStringLiteral("http://fmn.rrimg.com/") << QStringLiteral("h=2");
  // An address with no host yields a null header.
  QTest::newRow("no host") << QList{parent} << QStringLiteral("not an address") << QString();
}

void TestCookieHeader::picksTheCookiesARequestCarries() {
  QFETCH(QList<QByteArray>, jar);
  QFETCH(QString, url);
  QTEST(CookieHeaderValue(jar, url, kNow), "header");
}

}  // namespace lumvane

QTEST_APPLESS_MAIN(lumvane::TestCookieHeader)
#include "TestCookieHeader.moc"
