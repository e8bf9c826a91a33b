/*
 * Wraps each SettingsBlock call in the one mutex. Reads return values taken under the lock, and
 * writes, saves and loads never interleave with each other or with a read. Load rebuilds the block
 * through LoadSettingsFile, which may also write the file back.
 */
#include "settings/SettingsStore.h"

#include "settings/SettingsFile.h"

namespace lumvane {

void SettingsStore::Load(const QString& programFolder) {
  std::lock_guard lock(mutex_);
  LoadSettingsFile(programFolder, block_);
}

bool SettingsStore::Save(const QString& programFolder) const {
  // Written under the lock, so that two saves cannot land out of order.
  std::lock_guard lock(mutex_);
  // The disk write holds the lock, so a reader on another thread waits for the whole save.
  return SaveSettingsFile(programFolder, block_);
}

DownloadParams SettingsStore::Params(int kind) const {
  std::lock_guard lock(mutex_);
  return block_.Params(kind);
}

SaveRule SettingsStore::Rule(int kind) const {
  std::lock_guard lock(mutex_);
  return block_.Rule(kind);
}

quint16 SettingsStore::Options(int kind) const {
  std::lock_guard lock(mutex_);
  return block_.Options(kind);
}

QString SettingsStore::HistoryEntry(int which, int entry) const {
  std::lock_guard lock(mutex_);
  return block_.HistoryEntry(which, entry);
}

QByteArray SettingsStore::Bytes() const {
  std::lock_guard lock(mutex_);
  // Returned by value rather than as the block's reference, so the caller does not read the bytes
  // after the lock is released.
  return block_.Bytes();
}

void SettingsStore::SetParams(int kind, const DownloadParams& params) {
  std::lock_guard lock(mutex_);
  block_.SetParams(kind, params);
}

void SettingsStore::SetRule(int kind, const SaveRule& rule) {
  std::lock_guard lock(mutex_);
  block_.SetRule(kind, rule);
}

void SettingsStore::SetOptions(int kind, quint16 options) {
  std::lock_guard lock(mutex_);
  block_.SetOptions(kind, options);
}

bool SettingsStore::AddHistory(int which, const QString& text) {
  std::lock_guard lock(mutex_);
  return block_.AddHistory(which, text);
}

}  // namespace lumvane
