// "soft.dat" of any length and content: loading repairs what the jobs rely
// on, and what it writes back loads to the same settings.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "settings/SettingsBlock.h"
#include "settings/SettingsFile.h"

namespace {

// A rule text's field holds 40 units; a text without its zero fills it.
constexpr qsizetype kRuleFieldUnits = 40;

void CheckRepaired(const lumvane::SettingsBlock& block) {
  using namespace lumvane;
  for (int kind = 0; kind < SettingsBlock::kKinds; ++kind) {
    const DownloadParams params = block.Params(kind);
    FuzzCheck(params.threadCount >= 1 && params.threadCount <= 15, "thread counts are repaired");
    FuzzCheck(params.timeoutSec >= 10, "time-outs are repaired");
    const SaveRule rule = block.Rule(kind);
    for (const QString* text :
         {&rule.prefix, &rule.suffix, &rule.replaceFrom, &rule.replaceTo, &rule.folderPrefix, &rule.folderSuffix})
      FuzzCheck(text->size() <= kRuleFieldUnits, "rule texts keep to their field");
  }
  for (int which : {0, 1}) {
    for (int entry = 0; entry < SettingsBlock::kHistoryEntries; ++entry)
      FuzzCheck(block.HistoryEntry(which, entry).size() < SettingsBlock::kHistoryUnits, "history entries fit");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  static QTemporaryDir folder;
  const QString program = folder.path() + u'/';
  {
    QFile file(program + QString::fromUtf16(kSettingsFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  SettingsBlock loaded;
  LoadSettingsFile(program, loaded);
  CheckRepaired(loaded);
  SettingsBlock again;
  LoadSettingsFile(program, again);
  FuzzCheck(again.Bytes() == loaded.Bytes(), "what loading writes back loads the same");
  FuzzCheck(loaded.Bytes().size() == SettingsBlock::kSize, "the block keeps its size");
  return 0;
}
