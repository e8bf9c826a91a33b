#pragma once
// Pieces of text the picture-list pages share: entries split at
// "position":, and JSON string values as the pages write them.

#include <QString>
#include <QStringList>

namespace lumvane {

// Splits a list page into one piece per entry (pieces[1] onwards); false
// when the text is empty or lists none.
bool SplitPictureEntries(const QString& text, QStringList& pieces);
// A JSON string value: the text after `field` up to the next quotation
// mark; `piece` keeps what follows the field.
QString JsonValue(QString& piece, const char16_t* field);
// The same for an address, with "\/" unescaped.
QString JsonAddress(QString& piece, const char16_t* field);

}  // namespace lumvane
