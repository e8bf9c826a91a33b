#pragma once
// A file written under a hidden temporary name beside its target and moved
// over the target by Commit() only, so the target name never holds a partial
// file and an existing target stays untouched until then.

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>

namespace lumvane {

class AtomicFile {
 public:
  explicit AtomicFile(QString target);
  ~AtomicFile();  // discards what was not committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; `permissions` apply from its creation on.
  bool Open(std::optional<QFileDevice::Permissions> permissions = std::nullopt);
  bool Write(QByteArrayView bytes);
  // Closes the temporary file and renames it over the target.
  bool Commit();
  // Closes and deletes the temporary file.
  void Discard();
  // After a failed Open, Write or Commit: whether the file system had no
  // room left (else the file could not be written for another reason).
  bool NoSpaceLeft() const;

 private:
  const QString target_;
  QFile temp_;
  bool noSpace_ = false;
};

// True for the names of our temporary files (".lumvane-<16 hex>.part").
bool IsTemporaryFileName(const QString& fileName);
// Deletes the temporary files a crashed or killed run left in `folder`;
// other files are never touched. Returns how many went.
int RemoveStaleTemporaryFiles(const QString& folder);

}  // namespace lumvane
