#pragma once
// Cookies from the user's own Firefox for one run of the command line:
// the profile's cookie database is copied (Firefox keeps it locked and may
// hold recent changes in its write-ahead log) and read without changing
// anything, and only the cookies of the site's hosts and their parent
// domains are taken.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumvane {

struct BrowserCookieRead {
  QList<QByteArray> lines;  // Netscape cookie lines for the jar
  QString error;            // what went wrong; empty on success
  QString profileFolder;    // the profile read
};

// The profile folder `profile` names: empty for Firefox's default profile,
// else a profile's name or folder name in profiles.ini, or a folder path.
// `firefoxFolder` holds profiles.ini (~/.mozilla/firefox). Empty, with
// `error` set, when there is none.
QString FindFirefoxProfile(const QString& firefoxFolder, const QString& profile, QString& error);

// Reads the cookies of `hosts` from the profile folder's cookies.sqlite.
BrowserCookieRead ReadFirefoxCookies(const QString& profileFolder, const QStringList& hosts);

// "firefox" or "firefox:PROFILE" as the option gives it; false for any
// other browser.
bool ParseBrowserSpec(const QString& spec, QString& profile);

}  // namespace lumvane
