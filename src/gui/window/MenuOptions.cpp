/*
 * Maps menu command ids to option bits through one table, so toggling and drawing an item share
 * one lookup. Commands outside the table fall through to ExtraOptionOf, which hands back a pointer
 * to an ExtraOptions field instead of a bit. IsMenuToggle accepts a command of either kind.
 */
#include "window/MenuOptions.h"

#include "settings/ExtraOptions.h"
#include "settings/SaveRule.h"
#include "settings/SiteKind.h"
#include "window/MenuIds.h"

namespace lumvane {
namespace {

// One table row: the command id, the bit it flips in the 16-bit options word, and the site kind
// the item is enabled for.
struct OptionItem {
  int command;
  quint16 bit;
  int onlyForSite;  // -1: every site
};

constexpr OptionItem kOptionItems[] = {
    {ID_SKIP_OLD, OPT_SKIP_OLD, -1},
    {ID_YUPOO_LARGE, OPT_YUPOO_LARGE, SITE_YUPOO},
    {ID_FIX_ORDER, OPT_FIX_ORDER, -1},
    {ID_FIX_FORMAT, OPT_FIX_FORMAT, -1},
    {ID_LIST_ONLY, OPT_LIST_ONLY, -1},
    {ID_NAME_LIST, OPT_NAME_LIST, -1},
    {ID_TAOBAO_MAIN, OPT_TAOBAO_MAIN, SITE_TAOBAO},
    {ID_OPEN_FOLDER, OPT_OPEN_FOLDER, -1},
    {ID_TAOBAO_DESC, OPT_TAOBAO_DESC, SITE_TAOBAO},
};

// Searches the table in order and returns the first match, or null for an unlisted command, which
// callers turn into nullopt.
const OptionItem* FindItem(int command) {
  for (const OptionItem& item : kOptionItems) {
    if (item.command == command) return &item;
  }
  return nullptr;
}

}  // namespace

std::optional<quint16> ToggleOption(int command, quint16 options) {
  const OptionItem* item = FindItem(command);
  if (item == nullptr) return std::nullopt;
  options ^= item->bit;
  // The two Taobao choices exclude each other only when one is switched on. With both set, turning
  // main pictures on clears the description bit. Switching either one off leaves the other alone.
  if (options & item->bit) {
    if (item->bit == OPT_TAOBAO_MAIN) options &= ~quint16{OPT_TAOBAO_DESC};
    if (item->bit == OPT_TAOBAO_DESC) options &= ~quint16{OPT_TAOBAO_MAIN};
  }
  return options;
}

std::optional<MenuItemLook> OptionItemLook(int command, quint16 options, int siteKind) {
  const OptionItem* item = FindItem(command);
  if (item == nullptr) return std::nullopt;
  // Enabled is true for rows marked -1 on every site, and otherwise only while the current site
  // kind matches the row.
  return MenuItemLook{(options & item->bit) != 0, item->onlyForSite < 0 || item->onlyForSite == siteKind};
}

// Returns a member pointer so a caller can read or flip the matching ExtraOptions field. Every
// other command gets null.
bool ExtraOptions::*ExtraOptionOf(int command) {
  switch (command) {
    case ID_ARIA2_LIST:
      return &ExtraOptions::aria2List;
    case ID_NEW_COUNTS:
      return &ExtraOptions::newSinceLastTime;
    case ID_BACK_OFF:
      return &ExtraOptions::politeBackOff;
    default:
      return nullptr;
  }
}

bool IsMenuToggle(int command) { return FindItem(command) != nullptr || ExtraOptionOf(command) != nullptr; }

}  // namespace lumvane
