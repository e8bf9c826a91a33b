#include "cli/FirefoxCookies.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include "web/CookieFile.h"

namespace lumvane {
namespace {

constexpr char kDatabase[] = "cookies.sqlite";
// Far more than any browser keeps; a larger table is read no further.
constexpr int kMaxRows = 200000;
constexpr int kBusyTimeoutMs = 2000;
// An expiry beyond this many seconds (the year 5138) is in milliseconds,
// as newer Firefox versions write it.
constexpr qint64 kMillisecondExpiry = 100000000000;

QString ProfilePath(const QString& firefoxFolder, const QSettings& ini, const QString& group) {
  const QString path = ini.value(group + u"/Path").toString();
  if (path.isEmpty()) return {};
  return ini.value(group + u"/IsRelative", 1).toInt() == 1 ? QDir(firefoxFolder).filePath(path) : path;
}

// The site's hosts and their parent domains (never a bare top-level one):
// the cookie hosts that reach the site.
QSet<QString> CookieDomains(const QStringList& hosts) {
  QSet<QString> domains;
  for (const QString& host : hosts) {
    QStringList labels = host.toLower().split(u'.', Qt::SkipEmptyParts);
    while (labels.size() >= 2) {
      domains.insert(labels.join(u'.'));
      labels.removeFirst();
    }
  }
  return domains;
}

bool FitsAField(const QByteArray& text) { return !text.contains('\t'); }

QString Text(sqlite3_stmt* row, int column) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
}

}  // namespace

bool ParseBrowserSpec(const QString& spec, QString& profile) {
  if (spec == u"firefox") {
    profile.clear();
    return true;
  }
  if (!spec.startsWith(u"firefox:") || spec.size() == 8) return false;
  profile = spec.mid(8);
  return true;
}

QString FindFirefoxProfile(const QString& firefoxFolder, const QString& profile, QString& error) {
  if (profile.contains(u'/') && QFileInfo(profile).isDir()) return QFileInfo(profile).absoluteFilePath();
  const QString iniPath = QDir(firefoxFolder).filePath(QStringLiteral("profiles.ini"));
  if (!QFileInfo::exists(iniPath)) {
    error = u"no Firefox profiles found (" + iniPath + u" is missing)";
    return {};
  }
  const QSettings ini(iniPath, QSettings::IniFormat);
  const QStringList groups = ini.childGroups();
  QString found;
  if (profile.isEmpty()) {
    // The profile the newest install starts with, else the one marked.
    for (const QString& group : groups) {
      if (group.startsWith(u"Install") && found.isEmpty()) {
        const QString path = ini.value(group + u"/Default").toString();
        if (!path.isEmpty()) found = QDir::isRelativePath(path) ? QDir(firefoxFolder).filePath(path) : path;
      }
    }
    for (const QString& group : groups) {
      if (found.isEmpty() && group.startsWith(u"Profile") && ini.value(group + u"/Default").toInt() == 1)
        found = ProfilePath(firefoxFolder, ini, group);
    }
    for (const QString& group : groups) {
      if (found.isEmpty() && group.startsWith(u"Profile")) found = ProfilePath(firefoxFolder, ini, group);
    }
  } else {
    for (const QString& group : groups) {
      if (!found.isEmpty() || !group.startsWith(u"Profile")) continue;
      const QString path = ProfilePath(firefoxFolder, ini, group);
      if (ini.value(group + u"/Name").toString() == profile || QFileInfo(path).fileName() == profile) found = path;
    }
  }
  if (found.isEmpty()) {
    error = profile.isEmpty() ? QString(u"no Firefox profile in " + iniPath)
                              : QString(u"no Firefox profile named \"" + profile + u"\" in " + iniPath);
    return {};
  }
  return found;
}

BrowserCookieRead ReadFirefoxCookies(const QString& profileFolder, const QStringList& hosts) {
  BrowserCookieRead read;
  read.profileFolder = profileFolder;
  const QString database = QDir(profileFolder).filePath(QString::fromLatin1(kDatabase));
  if (!QFileInfo(database).isFile()) {
    read.error = u"no Firefox cookie database at " + database;
    return read;
  }
  // Firefox locks its database and keeps recent changes in the log beside
  // it: read a copy of both.
  QTemporaryDir copy;
  const QString copied = copy.filePath(QString::fromLatin1(kDatabase));
  if (!copy.isValid() || !QFile::copy(database, copied)) {
    read.error = u"cannot copy " + database;
    return read;
  }
  if (QFileInfo::exists(database + u"-wal")) QFile::copy(database + u"-wal", copied + u"-wal");

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(copied).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    read.error = u"cannot open " + database + u": " + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return read;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_stmt* row = nullptr;
  const char* query = "SELECT host, path, isSecure, expiry, name, value, isHttpOnly FROM moz_cookies";
  if (sqlite3_prepare_v2(db, query, -1, &row, nullptr) != SQLITE_OK) {
    read.error = database + u" is not a Firefox cookie database: " + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return read;
  }
  const QSet<QString> domains = CookieDomains(hosts);
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  int rows = 0;
  int step = SQLITE_ROW;
  while (rows < kMaxRows && (step = sqlite3_step(row)) == SQLITE_ROW) {
    ++rows;
    const QString host = Text(row, 0).toLower();
    const QString bare = host.startsWith(u'.') ? host.mid(1) : host;
    if (!domains.contains(bare)) continue;
    qint64 expiry = sqlite3_column_int64(row, 3);
    if (expiry > kMillisecondExpiry) expiry /= 1000;
    if (expiry != 0 && expiry < now) continue;
    QByteArray path = Text(row, 1).toUtf8();
    if (path.isEmpty()) path = "/";
    const QByteArray name = Text(row, 4).toUtf8();
    const QByteArray value = Text(row, 5).toUtf8();
    if (!FitsAField(path) || !FitsAField(name) || !FitsAField(value)) continue;
    const QByteArray line = (sqlite3_column_int(row, 6) != 0 ? "#HttpOnly_" : "") + host.toUtf8() + '\t' +
                            (host.startsWith(u'.') ? "TRUE" : "FALSE") + '\t' + path + '\t' +
                            (sqlite3_column_int(row, 2) != 0 ? "TRUE" : "FALSE") + '\t' +
                            QByteArray::number(std::max<qint64>(expiry, 0)) + '\t' + name + '\t' + value;
    if (IsCookieLine(line)) read.lines.append(line);
  }
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    read.error = u"cannot read " + database + u": " + QString::fromUtf8(sqlite3_errmsg(db));
    read.lines.clear();
  }
  sqlite3_finalize(row);
  sqlite3_close(db);
  return read;
}

}  // namespace lumvane
