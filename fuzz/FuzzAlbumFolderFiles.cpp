// What an album folder tells about earlier runs, whatever it holds: the
// download marker (first line of a UTF-16 file) and the record of saved
// pictures.

#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "download/DownloadLists.h"
#include "download/SavedPictureRecord.h"
#include "platform/HiddenFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  static QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  FuzzInput input(data, size);
  const quint8 choice = input.Byte();
  const QByteArray marker = input.Piece();
  const QByteArray record = input.Piece();
  const QString markerName = choice & 1 ? HiddenFileName(QStringLiteral("pic.orv")) : QStringLiteral("pic.orv");
  QFile::remove(folder + HiddenFileName(QStringLiteral("pic.orv")));
  QFile::remove(folder + QStringLiteral("pic.orv"));
  for (const auto& [name, bytes] : {std::pair{markerName, marker}, std::pair{SavedPictureRecord::FileName(), record}}) {
    QFile file(folder + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(bytes);
  }
  FuzzCheck(!ReadDownloadMarker(folder).contains(u'\n'), "the marker is one line");
  SavedPictureRecord saved;
  saved.Load(folder);
  saved.NameOf(QString::fromUtf8(marker));
  return 0;
}
