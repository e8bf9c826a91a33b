#include "web/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/WriteErrors.h"

namespace lumvane {
namespace {

// A short fixed-length name fits any file system's name limit, whatever the
// length of the target's own name.
QString TempNameBeside(const QString& target) {
  const quint64 random = QRandomGenerator::global()->generate64();
  return QFileInfo(target).path() + QStringLiteral("/.lumvane-%1.part").arg(random, 16, 16, QLatin1Char('0'));
}

// Qt reports a full disk on write as a resource error; a failed create or
// rename says nothing, so the free space decides there.
bool FileSystemFull(const QString& path) {
  const QStorageInfo storage(QFileInfo(path).path());
  return storage.isValid() && storage.bytesAvailable() == 0;
}

std::filesystem::path FsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

AtomicFile::AtomicFile(QString target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(std::optional<QFileDevice::Permissions> permissions) {
  Discard();
  if (target_.isEmpty()) return false;
  constexpr QIODevice::OpenMode kMode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp_.setFileName(TempNameBeside(target_));
    const bool opened = permissions ? temp_.open(kMode, *permissions) : temp_.open(kMode);
    if (opened) return true;
    if (temp_.error() != QFileDevice::OpenError || !QFileInfo::exists(temp_.fileName())) break;
  }
  temp_.setFileName(QString());
  noSpace_ = FileSystemFull(target_);
  return false;
}

bool AtomicFile::Write(QByteArrayView bytes) {
  errno = 0;
  if (temp_.isOpen() && temp_.write(bytes.data(), bytes.size()) == bytes.size()) return true;
  // Qt names a full disk only; the write's error number also tells of a
  // quota or a file-size limit.
  const int error = errno;
  noSpace_ = temp_.error() == QFileDevice::ResourceError || IsNoRoomError(error) || FileSystemFull(target_);
  return false;
}

bool AtomicFile::Commit() {
  if (!temp_.isOpen()) return false;
  temp_.close();
  const bool written = temp_.error() == QFileDevice::NoError;
  std::error_code error;
  if (written) std::filesystem::rename(FsPath(temp_.fileName()), FsPath(target_), error);
  if (!written || error) {
    noSpace_ = temp_.error() == QFileDevice::ResourceError || FileSystemFull(target_);
    Discard();
    return false;
  }
  temp_.setFileName(QString());
  return true;
}

bool AtomicFile::NoSpaceLeft() const { return noSpace_; }

void AtomicFile::Discard() {
  if (temp_.fileName().isEmpty()) return;
  temp_.close();
  temp_.remove();
  temp_.setFileName(QString());
}

bool IsTemporaryFileName(const QString& fileName) {
  static const QRegularExpression pattern(QStringLiteral("^\\.lumvane-[0-9a-f]{16}\\.part$"));
  return pattern.match(fileName).hasMatch();
}

int RemoveStaleTemporaryFiles(const QString& folder) {
  int removed = 0;
  const QDir dir(folder);
  const QStringList candidates =
      dir.entryList({QStringLiteral(".lumvane-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : candidates) {
    if (IsTemporaryFileName(name) && QFile::remove(dir.filePath(name))) ++removed;
  }
  return removed;
}

}  // namespace lumvane
