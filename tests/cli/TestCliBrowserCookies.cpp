// --cookies-from-browser firefox[:PROFILE]: the site's cookies of a small
// Firefox-shaped profile made here reach the sample site for one run and
// no file; a missing or broken profile is told and ends the run.

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "CliRun.h"
#include "SiteClient.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

const QString kPrivateProfile = QStringLiteral("http://www.renren.com/suwan");

struct Row {
  QByteArray host;
  QByteArray name;
  QByteArray value;
  qint64 expiry;
};

bool MakeCookieDatabase(const QString& path, const QList<Row>& rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) return false;
  // If the table cannot be made, `ok` is false, so the loop below skips its prepare at once and
  // breaks without inserting any row.
  bool ok = sqlite3_exec(db,
                         "CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT '',"
                         " name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, lastAccessed INTEGER,"
                         " creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER, inBrowserElement INTEGER"
                         " DEFAULT 0, sameSite INTEGER DEFAULT 0, rawSameSite INTEGER DEFAULT 0,"
                         " schemeMap INTEGER DEFAULT 0)",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  for (const Row& row : rows) {
    sqlite3_stmt* insert = nullptr;
    // The `ok &&` stops a prepare once any earlier step has failed, and the break after it drops
    // every remaining row, so the first failure is what the function returns.
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO moz_cookies (name, value, host, path, expiry, lastAccessed,"
                                  " creationTime, isSecure, isHttpOnly) VALUES (?, ?, ?, '/', ?, 0, 0, 0, 1)",
                                  -1, &insert, nullptr) == SQLITE_OK;
    if (!ok) break;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the row's QByteArray need not outlive the
    // statement.
    sqlite3_bind_text(insert, 1, row.name.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, row.value.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, row.host.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 4, row.expiry);
    // This overwrites `ok`, which is true whenever this line is reached, so a failed insert ends
    // the loop on the next pass.
    ok = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
  }
  // The database is closed on every path after a successful open, including after a failed
  // statement.
  sqlite3_close(db);
  return ok;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  // Parent folders are made first, so files like broken/cookies.sqlite can be written where no
  // folder exists yet.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns the trimmed value of the first line whose name before the colon matches in any case. For
// example, "Set-Cookie: sid=abc; Path=/\r" gives "sid=abc; Path=/", and trimming drops the '\r'. A
// missing header gives an empty array.
QByteArray HeaderValue(const QByteArray& headers, QByteArrayView name) {
  for (const QByteArray& line : headers.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    // A colon at index 0 means a line with no name, so `colon > 0` skips it.
    if (colon > 0 && line.first(colon).compare(name, Qt::CaseInsensitive) == 0) return line.sliced(colon + 1).trimmed();
  }
  return {};
}

}  // namespace

class TestCliBrowserCookies : public QObject {
  Q_OBJECT

 public:
  TestCliBrowserCookies() : site_(BuildSampleSiteContent()) {}

 private:
  // The Firefox folder under the temporary home, which initTestCase makes HOME, so the CLI looks
  // for profiles here.
  QString Firefox() const { return home_.filePath(QStringLiteral(".mozilla/firefox")); }
  QList<QByteArray> CookiesSentFor(const QByteArray& path);

  SampleSite site_;
  QTemporaryDir home_;
  QByteArray session_;  // a session the site knows
  std::mutex logMutex_;
  // Pairs of request path and Cookie header. The site's observer appends to it as requests arrive,
  // so each read or write holds logMutex_.
  QList<QPair<QByteArray, QByteArray>> log_;

 private Q_SLOTS:
  void initTestCase();
  void siteCookiesForOneRun_data();
  void siteCookiesForOneRun();
  void unreadableProfiles_data();
  void unreadableProfiles();
};

void TestCliBrowserCookies::initTestCase() {
  // The observer is set before Start so the sign-in request and every later request are logged.
  site_.ObserveRequests([this](const HttpRequest& request) {
    std::lock_guard lock(logMutex_);
    log_.append({request.Path(), request.Header("Cookie")});
  });
  QVERIFY(site_.Start());
  const FetchResult signIn =
      SiteClient(site_.Port())
          .Post(QStringLiteral("http://www.renren.com/login"), "email=linxiaoxia&password=lumvane&autoLogin=true");
  const QByteArray cookie = HeaderValue(signIn.headers, "Set-Cookie");
  // This skips the first four bytes and keeps everything up to the first ';'. With "sid=abc;
  // Path=/", indexOf(';') is 7, so mid(4, 3) gives "abc".
  session_ = cookie.mid(4, cookie.indexOf(';') - 4);
  QVERIFY(!session_.isEmpty());
  qputenv("HOME", QFile::encodeName(home_.path()));

  // Two profiles: the one Firefox starts with holds the session.
  const qint64 later = QDateTime::currentSecsSinceEpoch() + 86400;
  // The work profile is listed first, but the install section names d3f.default-release as its
  // Default. Plain "firefox" must therefore choose by that entry, not by order.
  QVERIFY(WriteFile(Firefox() + u"/profiles.ini",
                    "[Profile1]\nName=work\nIsRelative=1\nPath=w0rk.work\n\n"
                    "[Profile0]\nName=default-release\nIsRelative=1\nPath=d3f.default-release\n\n"
                    "[Install4F96D1932A9F858E]\nDefault=d3f.default-release\nLocked=1\n"));
  QVERIFY(QDir().mkpath(Firefox() + u"/d3f.default-release"));
  // Only the sid row should reach the album list. pref is host-only and stored in milliseconds,
  // uin belongs to another domain, and old expired at second 1000.
  QVERIFY(MakeCookieDatabase(Firefox() + u"/d3f.default-release/cookies.sqlite",
                             {{".renren.com", "sid", session_, later},
                              {"www.renren.com", "pref", "zh", later * 1000},  // newer Firefox: milliseconds
                              {".qq.com", "uin", "o123", later},
                              {".renren.com", "old", "gone", 1000}}));
  QVERIFY(QDir().mkpath(Firefox() + u"/w0rk.work"));
  // This profile holds a session the site does not know, so a run with it finds no albums.
  QVERIFY(MakeCookieDatabase(Firefox() + u"/w0rk.work/cookies.sqlite", {{".renren.com", "sid", "unknown", later}}));
}

QList<QByteArray> TestCliBrowserCookies::CookiesSentFor(const QByteArray& path) {
  std::lock_guard lock(logMutex_);
  QList<QByteArray> cookies;
  for (const auto& [target, cookie] : log_) {
    if (target == path) cookies.append(cookie);
  }
  return cookies;
}

void TestCliBrowserCookies::siteCookiesForOneRun_data() {
  QTest::addColumn<QString>("browser");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<int>("albums");
  QTest::newRow("the profile Firefox starts with") << "firefox" << 0 << 2;
  QTest::newRow("a profile by name") << "firefox:work" << 2 << 0;
  QTest::newRow("a profile by folder") << Firefox() + u"/d3f.default-release" << 0 << 2;
}

void TestCliBrowserCookies::siteCookiesForOneRun() {
  QFETCH(QString, browser);
  QFETCH(int, exitCode);
  QFETCH(int, albums);
  QTemporaryDir folder;
  // Rows given as an absolute folder get the "firefox:" prefix, so the folder is passed as the
  // PROFILE part.
  const QString spec = browser.startsWith(u'/') ? u"firefox:" + browser : browser;
  {
    std::lock_guard lock(logMutex_);
    // The log is emptied so that CookiesSentFor sees only this run's requests.
    log_.clear();
  }
  const CliResult result = RunCli(folder.path(), QStringList{"list", kPrivateProfile, "--cookies-from-browser", spec} +
                                                     ConnectToArgs(site_.Port()));
  QCOMPARE(result.exitCode, exitCode);
  QCOMPARE(result.outLines.size(), albums);
  const QList<QByteArray> sent = CookiesSentFor("/photo/240000005/albumlist/v7");
  // Even the run whose profile holds the unknown session fetches the album list and sends a Cookie
  // header.
  QVERIFY(!sent.isEmpty());
  if (albums > 0) {
    QVERIFY2(sent.front().contains(QByteArray("sid=" + session_)), sent.front());
    // The host-only cookie goes to its own host alone; others not at all.
    const QByteArray profilePage = CookiesSentFor("/suwan").value(0);
    QVERIFY2(profilePage.contains("pref=zh") && profilePage.contains("sid="), profilePage);
    QVERIFY2(!sent.front().contains("pref=") && !sent.front().contains("uin=") && !sent.front().contains("old="),
             sent.front());
  }
  // Borrowed for the run only: no cookie file is written.
  QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("cookies.txt"))));
}

void TestCliBrowserCookies::unreadableProfiles_data() {
  QTest::addColumn<QString>("spec");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("message");
  QTest::newRow("another browser") << "chrome" << 1 << "--cookies-from-browser takes firefox or firefox:PROFILE";
  QTest::newRow("no profile name") << "firefox:" << 1 << "--cookies-from-browser takes firefox or firefox:PROFILE";
  QTest::newRow("unknown profile") << "firefox:nobody" << 2 << "no Firefox profile named \"nobody\"";
  // The temporary home holds .mozilla but no cookies.sqlite of its own.
  QTest::newRow("a folder without cookies") << "firefox:" + home_.path() << 2 << "no Firefox cookie database at";
  QTest::newRow("not a database") << "firefox:" + home_.path() + u"/broken" << 2 << "cookies.sqlite";
}

void TestCliBrowserCookies::unreadableProfiles() {
  QFETCH(QString, spec);
  QFETCH(int, exitCode);
  QFETCH(QString, message);
  // The file is written again before each row runs, so the "not a database" row finds text where a
  // database should be.
  QVERIFY(WriteFile(home_.filePath(QStringLiteral("broken/cookies.sqlite")), "not a database at all, just text\n"));
  QTemporaryDir folder;
  // The log is not cleared here, so the check compares the count of profile-page requests before
  // and after the run.
  const int before = static_cast<int>(CookiesSentFor("/suwan").size());
  const CliResult result = RunCli(folder.path(), QStringList{"list", kPrivateProfile, "--cookies-from-browser", spec} +
                                                     ConnectToArgs(site_.Port()));
  QCOMPARE(result.exitCode, exitCode);
  QVERIFY2(result.errLines.join(u'\n').contains(message), qPrintable(result.errLines.join(u'\n')));
  QVERIFY(result.outLines.isEmpty());
  // Nothing was fetched.
  QCOMPARE(static_cast<int>(CookiesSentFor("/suwan").size()), before);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliBrowserCookies)
#include "TestCliBrowserCookies.moc"
