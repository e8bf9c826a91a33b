/*
 * Builds a SiteConfig from an INI file over the built-in defaults. Each host key in [hosts] may
 * replace a host together with its scheme, and the fragment keys replace theirs only when
 * non-empty. The three [config] endpoints are read as given. Each [connect-to] entry is joined
 * back into HOST:PORT:ADDR:PORT and kept only if it passes the same syntax check as a mapping from
 * the command line.
 */
#include "web/SiteConfig.h"

#include "settings/Ini.h"

namespace lumvane {
namespace {

// An empty value, whether missing or set to nothing, keeps the default.
void Override(QString& value, const CIni& ini, const QString& key) {
  const QString configured = ini.GetString(QStringLiteral("hosts"), key);
  if (!configured.isEmpty()) value = configured;
}

// A host value, optionally "http://" or "https://" (any letter case) and a
// trailing "/" around the name. Anything else keeps the defaults.
void OverrideHost(QString& host, QString& scheme, const CIni& ini, const QString& key) {
  QString value = ini.GetString(QStringLiteral("hosts"), key);
  QString newScheme = scheme;
  const qsizetype separator = value.indexOf(u"://");
  if (separator >= 0) {
    newScheme = value.left(separator).toLower();
    if (newScheme != u"http" && newScheme != u"https") return;
    value.remove(0, separator + 3);
  }
  if (value.endsWith(u'/')) value.chop(1);
  // A slash left over means a path, and an empty name means only a scheme or nothing was given;
  // both keep the defaults, the scheme included.
  if (value.isEmpty() || value.contains(u'/')) return;
  // Host and scheme change together, so a scheme is taken only with a usable host.
  host = value;
  scheme = newScheme;
}

bool IsPort(QStringView text) {
  if (text.isEmpty()) return true;  // curl's "any port"
  bool ok = false;
  const uint port = text.toUInt(&ok);
  // A leading '+' is refused even where the number would parse, so "+80" fails while "080" passes
  // as 80.
  return ok && port >= 1 && port <= 65535 && text.front() != u'+';
}

// Splits "NAME:PORT" off the front of `text`; NAME may be a bracketed IPv6
// address. The rest after the port's colon stays in `text`.
bool TakeNameAndPort(QStringView& text, bool last) {
  qsizetype nameEnd = 0;
  // For a bracketed name, nameEnd ends up just past ']': in "[::1]:80:…" it is 5, which must hold
  // the colon.
  if (text.startsWith(u'[')) {
    nameEnd = text.indexOf(u']');
    if (nameEnd < 0) return false;
    ++nameEnd;
  } else {
    nameEnd = text.indexOf(u':');
    if (nameEnd < 0) return false;
  }
  // The name must be followed directly by a colon. An empty name (":80:…") passes, which makes
  // HOST optional.
  if (nameEnd >= text.size() || text[nameEnd] != u':') return false;
  if (text.first(nameEnd).contains(u' ')) return false;
  text = text.sliced(nameEnd + 1);
  // The last pair's port runs to the end of the text; an earlier one stops at the next colon. E.g.
  // "a:80:b:81" gives "a" and "80", leaving "b:81", then "b" and "81".
  const qsizetype portEnd = last ? text.size() : text.indexOf(u':');
  if (portEnd < 0 || !IsPort(text.first(portEnd))) return false;
  text = last ? QStringView() : text.sliced(portEnd + 1);
  return true;
}

}  // namespace

SiteConfig SiteConfig::Load(const QString& path) {
  SiteConfig config;
  const CIni ini(path);
  if (!ini.Exists()) return config;
  OverrideHost(config.mainHost, config.mainScheme, ini, QStringLiteral("main"));
  OverrideHost(config.pageHost, config.pageScheme, ini, QStringLiteral("page"));
  OverrideHost(config.photoHost, config.photoScheme, ini, QStringLiteral("photo"));
  OverrideHost(config.zhanHost, config.zhanScheme, ini, QStringLiteral("zhan"));
  Override(config.pageFragment, ini, QStringLiteral("page_fragment"));
  Override(config.zhanFragment, ini, QStringLiteral("zhan_fragment"));
  for (size_t i = 0; i < config.configEndpoints.size(); ++i) {
    config.configEndpoints[i] = ini.GetString(QStringLiteral("config"), QStringLiteral("endpoint%1").arg(i + 1));
  }
  // Each entry becomes "from:to"; AddConnectTo's false result is ignored, which drops malformed
  // lines.
  for (const auto& [from, to] : ini.Entries(QStringLiteral("connect-to"))) config.AddConnectTo(from + u':' + to);
  return config;
}

QString SiteConfig::DefaultPath(const QString& programFolder) { return programFolder + QStringLiteral("sites.ini"); }

// The path is appended as given, with nothing added between host and path.
QString SiteConfig::Url(SiteHost host, const QString& path) const {
  switch (host) {
    case SiteHost::Main:
      return mainScheme + u"://" + mainHost + path;
    case SiteHost::Page:
      return pageScheme + u"://" + pageHost + path;
    case SiteHost::Photo:
      return photoScheme + u"://" + photoHost + path;
    case SiteHost::Zhan:
      return zhanScheme + u"://" + zhanHost + path;
  }
  // Reached only for a value outside the four enumerators; the URL is then empty.
  return {};
}

bool SiteConfig::AddConnectTo(const QString& mapping) {
  if (!IsConnectToMapping(mapping)) return false;
  connectTo.append(mapping);
  return true;
}

bool SiteConfig::IsConnectToMapping(const QString& mapping) {
  // HOST:PORT:ADDR:PORT; HOST and PORT may be empty, ADDR must not.
  QStringView rest(mapping);
  // A line break anywhere refuses the whole mapping.
  if (rest.contains(u'\n') || rest.contains(u'\r')) return false;
  if (!TakeNameAndPort(rest, false)) return false;
  // An empty rest or a leading colon would leave ADDR empty.
  if (rest.isEmpty() || rest.startsWith(u':')) return false;
  return TakeNameAndPort(rest, true);
}

}  // namespace lumvane
