/*
 * Loads and saves the extra switches as one ini section. Both directions walk the same table of
 * key names and member pointers, so each switch is always read and written under the same key.
 * Loading starts from the struct's defaults. Saving builds the whole file text and replaces the
 * file in one step.
 */
#include "settings/ExtraOptions.h"

#include <QSaveFile>

#include "settings/Ini.h"

namespace lumvane {
namespace {

const QString kSection = QStringLiteral("options");

struct Key {
  const char* name;
  bool ExtraOptions::*member;
};

// A new switch needs only a row here; load and save both pick it up.
constexpr Key kKeys[] = {
    {"polite_back_off", &ExtraOptions::politeBackOff},
    {"aria2_list", &ExtraOptions::aria2List},
    {"new_since_last_time", &ExtraOptions::newSinceLastTime},
};

}  // namespace

ExtraOptions LoadExtraOptions(const QString& programFolder) {
  ExtraOptions options;
  const CIni ini(programFolder + QString::fromUtf16(kExtraOptionsFileName));
  for (const Key& key : kKeys) {
    const QString value = ini.GetString(kSection, QString::fromLatin1(key.name)).trimmed();
    // Only exactly 0 or 1 after trimming counts, so "true" or "2" keeps the default.
    if (value == u"0" || value == u"1") options.*key.member = value == u"1";
  }
  return options;
}

bool SaveExtraOptions(const QString& programFolder, const ExtraOptions& options) {
  QByteArray text = "[" + kSection.toLatin1() + "]\n";
  for (const Key& key : kKeys) text += QByteArray(key.name) + '=' + (options.*key.member ? '1' : '0') + '\n';
  QSaveFile file(programFolder + QString::fromUtf16(kExtraOptionsFileName));
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

}  // namespace lumvane
