/*
 * Tells whether typed text holds an http or https address, and turns such an address into its
 * percent-encoded wire form, or an empty array when it is unusable.
 */
#include "web/WebAddress.h"

#include <QUrl>

namespace lumvane {

bool ContainsWebAddress(QStringView text) {
  return text.contains(u"http://", Qt::CaseInsensitive) || text.contains(u"https://", Qt::CaseInsensitive);
}

QByteArray EncodedHttpUrl(const QString& text) {
  const QUrl url(text, QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) return {};
  return url.toEncoded();
}

}  // namespace lumvane
