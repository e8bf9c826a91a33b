#include "login/HostResolverRules.h"

#include <optional>

#include "web/SiteConfig.h"

namespace lumvane {
namespace {

constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kRulesFlag[] = "--host-resolver-rules";

struct Endpoint {
  QString host;  // may be empty (any) or a bracketed IPv6 address
  QString port;  // may be empty (any, or unchanged)

  QString Text() const { return port.isEmpty() ? host : host + u':' + port; }
};

// Takes "NAME:PORT" off the front of `text`, and the ":" after it unless
// it is the last one.
std::optional<Endpoint> TakeEndpoint(QStringView& text, bool last) {
  Endpoint endpoint;
  qsizetype nameEnd = 0;
  if (text.startsWith(u'[')) {
    nameEnd = text.indexOf(u']');
    if (nameEnd < 0) return std::nullopt;
    ++nameEnd;
  } else {
    nameEnd = text.indexOf(u':');
    if (nameEnd < 0) return std::nullopt;
  }
  if (nameEnd >= text.size() || text[nameEnd] != u':') return std::nullopt;
  endpoint.host = text.first(nameEnd).toString();
  text = text.sliced(nameEnd + 1);
  const qsizetype portEnd = last ? text.size() : text.indexOf(u':');
  if (portEnd < 0) return std::nullopt;
  endpoint.port = text.first(portEnd).toString();
  text = last ? QStringView() : text.sliced(portEnd + 1);
  return endpoint;
}

// Names go into one command-line flag, where a space, comma or quotation
// mark would start another rule or another flag.
bool IsPlainName(const QString& name) {
  for (const QChar c : name) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
                       c == u'-' || c == u'_' || c == u'*' || c == u'[' || c == u']' || c == u':';
    if (!plain) return false;
  }
  return !name.isEmpty();
}

}  // namespace

QString HostResolverRules(const QStringList& connectTo) {
  QStringList rules;
  for (const QString& mapping : connectTo) {
    if (!SiteConfig::IsConnectToMapping(mapping)) continue;
    QStringView text(mapping);
    const std::optional<Endpoint> from = TakeEndpoint(text, false);
    const std::optional<Endpoint> to = from ? TakeEndpoint(text, true) : std::nullopt;
    if (!to) continue;
    Endpoint pattern = *from;
    if (pattern.host.isEmpty()) pattern.host = QStringLiteral("*");
    if (!IsPlainName(pattern.host) || !IsPlainName(to->host)) continue;
    rules.append(u"MAP " + pattern.Text() + u' ' + to->Text());
  }
  return rules.join(u',');
}

void AddHostResolverRulesToBrowserFlags(const QStringList& connectTo) {
  const QString rules = HostResolverRules(connectTo);
  QByteArray flags = qgetenv(kFlagsVariable);
  if (rules.isEmpty() || flags.contains(kRulesFlag)) return;
  if (!flags.isEmpty()) flags += ' ';
  flags += QByteArray(kRulesFlag) + "=\"" + rules.toUtf8() + '"';
  qputenv(kFlagsVariable, flags);
}

}  // namespace lumvane
