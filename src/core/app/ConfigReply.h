#pragma once
// The start-up configuration service's reply (docs/startup.md): a header
// line, then entries, each for one product or for any product, holding the
// configuration fields and the source names.

#include <QList>
#include <QString>
#include <QStringList>

namespace lumvane {

struct ConfigEntry {
  QString product;  // "*": any product
  QStringList fields;
  QStringList sources;
  bool hasFields = false;  // the entry held a "fields=" line
};

// Replies longer than this are not read at all.
inline constexpr qsizetype kConfigReplyMaxLength = qsizetype(64) * 1024;

// The entries of a reply, in order; none when the reply does not begin with
// the header line of a known version or is too long.
QList<ConfigEntry> ReadConfigReply(const QString& reply);

// An entry the program can use: for `product` (or any product), with the
// newest version (field 0) and a web address of the update page (field 1).
bool IsUsableEntry(const ConfigEntry& entry, const QString& product);

}  // namespace lumvane
