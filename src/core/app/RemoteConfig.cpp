/*
 * Tries the configured endpoints in order, reads each reply into entries, and keeps the first
 * entry usable for the product. endpointNumber_ and entryNumber_ record how far the search got.
 */
#include "app/RemoteConfig.h"

#include <QUrl>
#include <algorithm>

#include "app/ConfigReply.h"
#include "text/ConfigText.h"
#include "web/PageFetcher.h"

namespace lumvane {

bool RemoteConfig::HasEndpoints() const {
  return std::any_of(endpoints_.begin(), endpoints_.end(), [](const QString& e) { return !e.trimmed().isEmpty(); });
}

QString RemoteConfig::RequestUrl(const QString& endpoint, const QString& randomText) {
  const QChar joiner = endpoint.indexOf(u'?', 1) >= 0 ? u'&' : u'?';
  return endpoint + joiner + u"f=T&t=" + QString::fromLatin1(QUrl::toPercentEncoding(randomText));
}

void RemoteConfig::FetchConfig(PageFetcher& fetcher, const QString& productId, QStringList& sources) {
  // Both are cleared first, so a run where no entry is usable leaves them empty rather than
  // holding an earlier result.
  fields_.clear();
  sources.clear();
  for (int i = 0; i < kEndpoints; ++i) {
    const QString endpoint = endpoints_[i].trimmed();
    if (endpoint.isEmpty()) continue;
    endpointNumber_ = i + 1;
    QString reply;
    if (!fetcher.FetchText(RequestUrl(endpoint, RandomText()), reply)) continue;
    const QList<ConfigEntry> entries = ReadConfigReply(reply);
    for (qsizetype k = 0; k < entries.size(); ++k) {
      entryNumber_ = static_cast<int>(k + 1);
      if (!IsUsableEntry(entries[k], productId)) continue;
      fields_ = entries[k].fields;
      sources = entries[k].sources;
      return;
    }
  }
}

}  // namespace lumvane
