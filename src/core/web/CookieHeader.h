#pragma once
// The Cookie header a request would carry, picked from the jar's cookie
// lines: for handing the program's sign-in to another download tool.

#include <QByteArray>
#include <QList>
#include <QString>

namespace lumvane {

// "name=value; …" of the cookies a request to `url` carries: cookies of its
// host, and of a parent domain when they allow subdomains; whose path
// matches the address's path; secure ones only over https; none expired
// by `nowUtcSeconds`. Longer paths come first. Empty when none applies.
QString CookieHeaderValue(const QList<QByteArray>& cookieLines, const QString& url, qint64 nowUtcSeconds);

}  // namespace lumvane
