/*
 * Small text helpers for picture-list pages. Each field read advances `piece`, so consecutive
 * reads walk forward through one entry.
 */
#include "download/PictureListText.h"

#include "text/MarkerSearch.h"

namespace lumvane {

bool SplitPictureEntries(const QString& text, QStringList& pieces) {
  return !text.isEmpty() && SplitText(text, QStringLiteral("\"position\":"), pieces) > 0;
}

QString JsonValue(QString& piece, const char16_t* field) {
  return GetBetween(piece, QString::fromUtf16(field), QStringLiteral("\""), GB_ADVANCE);
}

QString JsonAddress(QString& piece, const char16_t* field) {
  return JsonValue(piece, field).replace(QStringLiteral("\\/"), QStringLiteral("/"));
}

}  // namespace lumvane
