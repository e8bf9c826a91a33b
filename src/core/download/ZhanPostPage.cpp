/*
 * Finds a Zhan post's first picture address by splitting at the photo marker when the page has
 * one, and at the first img tag otherwise.
 */
#include "download/ZhanPostPage.h"

#include <QStringList>

#include "text/MarkerSearch.h"

namespace lumvane {

QString ParseZhanPostPage(const QString& text) {
  const QString photoMarker = QStringLiteral("class=\"photo\">");
  QStringList pieces;
  if (text.isEmpty() || SplitText(text, text.contains(photoMarker) ? photoMarker : QStringLiteral("<img"), pieces) == 0)
    return {};
  // Piece 1 begins right after the first marker, so the first picture's attributes are read there.
  QString& first = pieces[1];
  QString address = GetBetween(first, QStringLiteral("data-src=\""), QStringLiteral("\""), 0);
  if (address.isEmpty()) address = GetBetween(first, QStringLiteral("src=\""), QStringLiteral("\""), 0);
  return address;
}

}  // namespace lumvane
