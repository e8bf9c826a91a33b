#pragma once
// Which files of an album folder this program saved, and from which
// address. A skip-old run uses it to tell a complete picture of an earlier
// run (not fetched again) from a file that merely has the name a new
// picture would get (left alone; the new picture is numbered instead).

#include <QMap>
#include <QString>

namespace lumvane {

class SavedPictureRecord {
 public:
  // Reads the folder's record; a missing or damaged one reads as empty.
  void Load(const QString& folder);
  void Clear() { names_.clear(); }
  // The file name recorded for `address`, or empty.
  QString NameOf(const QString& address) const { return names_.value(address); }
  void Note(const QString& address, const QString& name) { names_.insert(address, name); }
  // Writes the record into the folder in one step; false when it could not.
  bool Save(const QString& folder) const;

  // The record's file name inside an album folder.
  static QString FileName();

 private:
  QMap<QString, QString> names_;  // address -> file name (or absolute path)
};

}  // namespace lumvane
