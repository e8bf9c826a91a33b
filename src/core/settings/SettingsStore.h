#pragma once
// The settings block that the window and the jobs share: the window's menus
// and dialogs change and save it on the UI thread while a download job reads
// its records for every picture. One lock guards the block; readers get
// copies out, writers change and save under the lock, so no reader ever
// sees a half-written block.

#include <QByteArray>
#include <QString>
#include <mutex>

#include "settings/SettingsBlock.h"

namespace lumvane {

class SettingsStore {
 public:
  // Reads "soft.dat" of `programFolder` as LoadSettingsFile does (repairing
  // it and writing it back).
  void Load(const QString& programFolder);
  // Writes the whole block to "soft.dat"; false when it cannot be written.
  bool Save(const QString& programFolder) const;

  DownloadParams Params(int kind) const;
  SaveRule Rule(int kind) const;
  quint16 Options(int kind) const;
  QString HistoryEntry(int which, int entry) const;
  QByteArray Bytes() const;

  void SetParams(int kind, const DownloadParams& params);
  void SetRule(int kind, const SaveRule& rule);
  void SetOptions(int kind, quint16 options);
  // As SettingsBlock::AddHistory.
  bool AddHistory(int which, const QString& text);

 private:
  mutable std::mutex mutex_;
  SettingsBlock block_;
};

}  // namespace lumvane
