/*
 * Keeps the address-to-file-name map as JSON of the form {"pictures": [{"address", "name"}, …]} in
 * a hidden file of the album folder. Load reads it whole; Save rewrites it whole through
 * AtomicFile.
 */
#include "download/SavedPictureRecord.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/HiddenFile.h"
#include "web/AtomicFile.h"

namespace lumvane {
namespace {

// Far above the record of any real album (a million pictures), so a damaged
// or foreign file cannot make the load read without end.
constexpr qint64 kMaxRecordBytes = qint64(256) << 20;

}  // namespace

QString SavedPictureRecord::FileName() { return HiddenFileName(QStringLiteral("lumvane-saved.json")); }

void SavedPictureRecord::Load(const QString& folder) {
  names_.clear();
  QFile file(folder + FileName());
  // Clearing first means a missing, unreadable or oversized file leaves an empty record.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordBytes) return;
  const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxRecordBytes));
  const QJsonArray pictures = document.object().value(QStringLiteral("pictures")).toArray();
  for (const QJsonValue entry : pictures) {
    const QString address = entry[QStringLiteral("address")].toString();
    const QString name = entry[QStringLiteral("name")].toString();
    // Entries that lack either field are dropped. For a repeated address, the later entry replaces
    // the earlier one.
    if (!address.isEmpty() && !name.isEmpty()) names_.insert(address, name);
  }
}

bool SavedPictureRecord::Save(const QString& folder) const {
  QJsonArray pictures;
  for (auto it = names_.cbegin(); it != names_.cend(); ++it)
    pictures.append(QJsonObject{{QStringLiteral("address"), it.key()}, {QStringLiteral("name"), it.value()}});
  const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("pictures"), pictures}}).toJson();
  AtomicFile file(folder + FileName());
  // The file is replaced only after the whole write commits, and it is marked hidden again on
  // every save.
  if (!file.Open() || !file.Write(bytes) || !file.Commit()) return false;
  MarkHidden(folder + FileName());
  return true;
}

}  // namespace lumvane
