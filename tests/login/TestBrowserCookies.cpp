// Cookies between the browser's store and the jar's Netscape lines: what
// each kind of cookie becomes on the way over and back.

#include <QDateTime>
#include <QTest>

#include "login/BrowserCookies.h"

namespace lumvane {

// Each data-driven slot is paired with its _data table, and QTest runs it once per row of that
// table.
class TestBrowserCookies : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void browserCookieBecomesAJarLine_data();
  void browserCookieBecomesAJarLine();
  void jarLineBecomesABrowserCookie_data();
  void jarLineBecomesABrowserCookie();
  void removalLineExpiresTheSameCookie();
};

namespace {

// Sets only the domain and the path; rows add HTTP-only, secure or an expiry themselves, so
// without those the cookie stays a non-secure session cookie.
QNetworkCookie Cookie(const QByteArray& name, const QByteArray& value, const QString& domain, const QString& path) {
  QNetworkCookie cookie(name, value);
  cookie.setDomain(domain);
  cookie.setPath(path);
  return cookie;
}

}  // namespace

void TestBrowserCookies::browserCookieBecomesAJarLine_data() {
  QTest::addColumn<QNetworkCookie>("cookie");
  QTest::addColumn<QByteArray>("line");
  QNetworkCookie session = Cookie("sid", "abc", QStringLiteral(".renren.com"), QStringLiteral("/"));
  session.setHttpOnly(true);
  // A leading dot becomes TRUE in the second field, HTTP-only becomes the #HttpOnly_ prefix, and
  // no expiry becomes 0.
  QTest::newRow("domain session cookie, HTTP only")
      << session << QByteArray("#HttpOnly_.renren.com\tTRUE\t/\tFALSE\t0\tsid\tabc");
  QNetworkCookie kept = Cookie("keep", "1", QStringLiteral("www.renren.com"), QStringLiteral("/photo"));
  kept.setSecure(true);
  kept.setExpirationDate(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
  // A host without a leading dot is host-only (FALSE), and the expiry is written as seconds since
  // the epoch, 1900000000 here.
  QTest::newRow("host-only, secure, persistent")
      << kept << QByteArray("www.renren.com\tFALSE\t/photo\tTRUE\t1900000000\tkeep\t1");
  QTest::newRow("no path is the root") << Cookie("a", "b", QStringLiteral(".qq.com"), QString())
                                       << QByteArray(".qq.com\tTRUE\t/\tFALSE\t0\ta\tb");
  QTest::newRow("empty value") << Cookie("a", "", QStringLiteral(".qq.com"), QStringLiteral("/"))
                               << QByteArray(".qq.com\tTRUE\t/\tFALSE\t0\ta\t");
  // An empty expected line means JarLine writes nothing: no domain, a tab that would split the
  // fields, or an empty name.
  QTest::newRow("no domain") << Cookie("a", "b", QString(), QStringLiteral("/")) << QByteArray();
  QTest::newRow("a tab in the value") << Cookie("a", "b\tc", QStringLiteral(".qq.com"), QStringLiteral("/"))
                                      << QByteArray();
  QTest::newRow("no name") << Cookie("", "b", QStringLiteral(".qq.com"), QStringLiteral("/")) << QByteArray();
}

void TestBrowserCookies::browserCookieBecomesAJarLine() {
  QFETCH(QNetworkCookie, cookie);
  QFETCH(QByteArray, line);
  QCOMPARE(JarLine(cookie), line);
}

void TestBrowserCookies::jarLineBecomesABrowserCookie_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<QString>("domain");  // empty: host-only
  QTest::addColumn<QString>("origin");
  // When valid is false, BrowserCookieFromJarLine must return no value, and the domain and origin
  // columns go unused.
  QTest::addColumn<bool>("valid");
  QTest::newRow("domain cookie") << QByteArray("#HttpOnly_.renren.com\tTRUE\t/\tFALSE\t0\tsid\tabc")
                                 << QStringLiteral(".renren.com") << QStringLiteral("http://renren.com/") << true;
  QTest::newRow("host-only, secure") << QByteArray("www.renren.com\tFALSE\t/photo\tTRUE\t1900000000\tkeep\t1")
                                     << QString() << QStringLiteral("https://www.renren.com/photo") << true;
  // A TRUE flag on a bare host still gives a dotted domain, and the origin is built from the host
  // without its dot.
  QTest::newRow("tailmatch without the dot") << QByteArray("qq.com\tTRUE\t/\tFALSE\t0\ta\tb")
                                             << QStringLiteral(".qq.com") << QStringLiteral("http://qq.com/") << true;
  // A line with no tab fields, a lone dot as the host, or a space in the host must all be
  // rejected.
  QTest::newRow("a jar command") << QByteArray("ALL") << QString() << QString() << false;
  QTest::newRow("only a dot") << QByteArray(".\tTRUE\t/\tFALSE\t0\ta\tb") << QString() << QString() << false;
  QTest::newRow("a space in the host") << QByteArray("a b.com\tFALSE\t/\tFALSE\t0\ta\tb") << QString() << QString()
                                       << false;
}

void TestBrowserCookies::jarLineBecomesABrowserCookie() {
  QFETCH(QByteArray, line);
  QFETCH(QString, domain);
  QFETCH(QString, origin);
  QFETCH(bool, valid);
  const std::optional<BrowserCookie> cookie = BrowserCookieFromJarLine(line);
  QCOMPARE(cookie.has_value(), valid);
  if (!valid) return;
  QCOMPARE(cookie->cookie.domain(), domain);
  QCOMPARE(cookie->origin.toString(), origin);
  // Back in the jar, as the browser reports it: its domain as the origin's
  // host when host-only.
  QNetworkCookie reported = cookie->cookie;
  // A host-only cookie comes back with an empty domain, so the origin's host is set to get back
  // the undotted host the jar line had.
  if (domain.isEmpty()) reported.setDomain(cookie->origin.host());
  QByteArray expected = line;
  // The qq.com row gains its dot on the way in, so the line written back starts with .qq.com.
  if (line.startsWith("qq.com")) expected.prepend('.');
  QCOMPARE(JarLine(reported), expected);
}

void TestBrowserCookies::removalLineExpiresTheSameCookie() {
  QNetworkCookie cookie = Cookie("sid", "abc", QStringLiteral(".renren.com"), QStringLiteral("/"));
  cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
  const QByteArray removal = JarRemovalLine(cookie);
  // The removal line keeps the name, value, domain and path but writes 1 as the expiry in place of
  // 1900000000.
  QCOMPARE(removal, QByteArray(".renren.com\tTRUE\t/\tFALSE\t1\tsid\tabc"));
  // JarLineKey must give the removal line and the cookie's own line the same key, and must ignore
  // the #HttpOnly_ prefix.
  QCOMPARE(JarLineKey(removal), JarLineKey(JarLine(cookie)));
  QCOMPARE(JarLineKey(QByteArray(QByteArray("#HttpOnly_") + removal)), JarLineKey(removal));
}

}  // namespace lumvane

// No application object is created; these conversions run without one.
QTEST_APPLESS_MAIN(lumvane::TestBrowserCookies)
#include "TestBrowserCookies.moc"
