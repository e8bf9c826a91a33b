/*
 * Reads and writes the fields of the soft.dat image by byte offset: parameter records, rule
 * records and two histories, each placed by the constants below. Every text is a run of
 * little-endian UTF-16 units, ended by a zero unit or by the end of its field. Public accessors
 * check the kind or history index first, so no offset is ever computed from an index outside the
 * block.
 */
#include "settings/SettingsBlock.h"

#include <QtEndian>

#include <cstring>

#include "text/TextCut.h"

namespace lumvane {
namespace {

// Four 16-bit units per kind: minimum size, maximum size, thread count and timeout.
constexpr qsizetype kParamsSize = 8;
// 24 kinds x 8 bytes puts the first rule at byte 192.
constexpr qsizetype kRulesOffset = SettingsBlock::kKinds * kParamsSize;
constexpr qsizetype kRuleSize = 484;
// Each rule text takes 40 units (80 bytes), so the six texts fill bytes 0 to 479 of the record and
// the options unit sits at 480.
constexpr qsizetype kRuleTextUnits = 40;
constexpr qsizetype kOptionsOffset = 480;
// The name and folder sources are single bytes at 482 and 483, which ends the 484-byte record.
constexpr qsizetype kNameSourceOffset = 482;
constexpr qsizetype kFolderSourceOffset = 483;
// 192 + 24 x 484 = 11808, where the address history starts.
constexpr qsizetype kHistoriesOffset = kRulesOffset + SettingsBlock::kKinds * kRuleSize;
constexpr qsizetype kHistoryEntryBytes = qsizetype(SettingsBlock::kHistoryUnits) * 2;
constexpr qsizetype kHistorySize = SettingsBlock::kHistoryEntries * kHistoryEntryBytes;
// 11808 + 2 x 5 x 800 = 19808, so the layout fills the block exactly.
static_assert(kHistoriesOffset + 2 * kHistorySize == SettingsBlock::kSize);

bool ValidKind(int kind) { return kind >= 0 && kind < SettingsBlock::kKinds; }
bool ValidHistory(int which) { return which == SettingsBlock::ADDRESS_HISTORY || which == SettingsBlock::PATH_HISTORY; }

qsizetype ParamsOffset(int kind) { return kind * kParamsSize; }
qsizetype RuleOffset(int kind) { return kRulesOffset + kind * kRuleSize; }
// For example, kind 0's replace-from text is at 192 + 2 x 40 x 2 = 352.
qsizetype RuleTextOffset(int kind, int field) { return RuleOffset(kind) + field * kRuleTextUnits * 2; }
qsizetype HistoryOffset(int which, int entry) {
  return kHistoriesOffset + which * kHistorySize + entry * kHistoryEntryBytes;
}

// The six texts of a rule, in their order in the record.
enum RuleText : int { PREFIX, SUFFIX, REPLACE_FROM, REPLACE_TO, FOLDER_PREFIX, FOLDER_SUFFIX };

}  // namespace

SettingsBlock::SettingsBlock() : bytes_(kSize, '\0') {}

quint16 SettingsBlock::Unit(qsizetype offset) const { return qFromLittleEndian<quint16>(bytes_.constData() + offset); }

void SettingsBlock::SetUnit(qsizetype offset, quint16 value) { qToLittleEndian(value, bytes_.data() + offset); }

// Stops at a zero unit or after `units` units, so a field filled to its end with no terminator
// still reads back whole.
QString SettingsBlock::Text(qsizetype offset, qsizetype units) const {
  QString text;
  for (qsizetype i = 0; i < units; ++i) {
    const quint16 unit = Unit(offset + 2 * i);
    if (unit == 0) break;
    text.append(QChar(unit));
  }
  return text;
}

// The terminator goes right after the kept text. A maximum one below the field's size keeps it
// inside, as AddHistory does with 399.
void SettingsBlock::SetText(qsizetype offset, const QString& text, qsizetype maxLength) {
  const QStringView kept = CutWhole(text, maxLength);
  for (qsizetype i = 0; i < kept.size(); ++i) SetUnit(offset + 2 * i, kept[i].unicode());
  SetUnit(offset + 2 * kept.size(), 0);
}

DownloadParams SettingsBlock::Params(int kind) const {
  if (!ValidKind(kind)) return {};
  const qsizetype at = ParamsOffset(kind);
  return DownloadParams{Unit(at), Unit(at + 2), Unit(at + 4), Unit(at + 6)};
}

void SettingsBlock::SetParams(int kind, const DownloadParams& params) {
  if (!ValidKind(kind)) return;
  const qsizetype at = ParamsOffset(kind);
  SetUnit(at, params.minSizeK);
  SetUnit(at + 2, params.maxSizeK);
  SetUnit(at + 4, params.threadCount);
  SetUnit(at + 6, params.timeoutSec);
}

SaveRule SettingsBlock::Rule(int kind) const {
  if (!ValidKind(kind)) return {};
  SaveRule rule;
  rule.prefix = Text(RuleTextOffset(kind, PREFIX), kRuleTextUnits);
  rule.suffix = Text(RuleTextOffset(kind, SUFFIX), kRuleTextUnits);
  rule.replaceFrom = Text(RuleTextOffset(kind, REPLACE_FROM), kRuleTextUnits);
  rule.replaceTo = Text(RuleTextOffset(kind, REPLACE_TO), kRuleTextUnits);
  rule.folderPrefix = Text(RuleTextOffset(kind, FOLDER_PREFIX), kRuleTextUnits);
  rule.folderSuffix = Text(RuleTextOffset(kind, FOLDER_SUFFIX), kRuleTextUnits);
  rule.options = Options(kind);
  rule.nameSource = static_cast<quint8>(bytes_[RuleOffset(kind) + kNameSourceOffset]);
  rule.folderSource = static_cast<quint8>(bytes_[RuleOffset(kind) + kFolderSourceOffset]);
  return rule;
}

void SettingsBlock::SetRule(int kind, const SaveRule& rule) {
  if (!ValidKind(kind)) return;
  SetText(RuleTextOffset(kind, PREFIX), rule.prefix, SaveRule::kRuleTextMax);
  SetText(RuleTextOffset(kind, SUFFIX), rule.suffix, SaveRule::kRuleTextMax);
  SetText(RuleTextOffset(kind, REPLACE_FROM), rule.replaceFrom, SaveRule::kRuleTextMax);
  SetText(RuleTextOffset(kind, REPLACE_TO), rule.replaceTo, SaveRule::kRuleTextMax);
  SetText(RuleTextOffset(kind, FOLDER_PREFIX), rule.folderPrefix, SaveRule::kRuleTextMax);
  SetText(RuleTextOffset(kind, FOLDER_SUFFIX), rule.folderSuffix, SaveRule::kRuleTextMax);
  SetOptions(kind, rule.options);
  SetSources(kind, rule.nameSource, rule.folderSource);
}

void SettingsBlock::SetSources(int kind, quint8 nameSource, quint8 folderSource) {
  if (!ValidKind(kind)) return;
  bytes_[RuleOffset(kind) + kNameSourceOffset] = static_cast<char>(nameSource);
  bytes_[RuleOffset(kind) + kFolderSourceOffset] = static_cast<char>(folderSource);
}

quint16 SettingsBlock::Options(int kind) const {
  return ValidKind(kind) ? Unit(RuleOffset(kind) + kOptionsOffset) : quint16{0};
}

void SettingsBlock::SetOptions(int kind, quint16 options) {
  if (ValidKind(kind)) SetUnit(RuleOffset(kind) + kOptionsOffset, options);
}

QString SettingsBlock::HistoryEntry(int which, int entry) const {
  if (!ValidHistory(which) || entry < 0 || entry >= kHistoryEntries) return {};
  return Text(HistoryOffset(which, entry), kHistoryUnits);
}

bool SettingsBlock::AddHistory(int which, const QString& text) {
  // Rejecting 400 or more units leaves room for the terminator in a 400-unit entry.
  if (!ValidHistory(which) || text.isEmpty() || text.size() >= kHistoryUnits) return false;
  for (int entry = 0; entry < kHistoryEntries; ++entry) {
    // Case-insensitive, so "ABC" is refused while "abc" is stored.
    if (HistoryEntry(which, entry).compare(text, Qt::CaseInsensitive) == 0) return false;
  }
  char* first = bytes_.data() + HistoryOffset(which, 0);
  // memmove, because the ranges overlap: entries 0 to 3 slide down one slot and overwrite entry 4.
  std::memmove(first + kHistoryEntryBytes, first, static_cast<size_t>((kHistoryEntries - 1) * kHistoryEntryBytes));
  // Units left past the new terminator in entry 0 are never read, because Text stops at the zero.
  SetText(HistoryOffset(which, 0), text, kHistoryUnits - 1);
  return true;
}

void SettingsBlock::SetBytes(QByteArrayView image) {
  if (image.isEmpty()) return;
  // Copying at most kSize bytes keeps bytes_ exactly kSize long.
  std::memcpy(bytes_.data(), image.data(), qMin<qsizetype>(image.size(), kSize));
}

}  // namespace lumvane
