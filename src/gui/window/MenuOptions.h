#pragma once
// The menu's option toggles: which bit of the options word each flips, and
// how each item looks when its popup opens.

#include <QtGlobal>
#include <optional>

namespace lumvane {

// The options word after command `command` toggled its bit (switching one
// Taobao choice on switches the other off); nothing for a command that
// toggles no option.
std::optional<quint16> ToggleOption(int command, quint16 options);

struct MenuItemLook {
  bool checked = false;
  bool enabled = true;
};
// How a toggle looks with `options` while site kind `siteKind` is current;
// nothing for other commands.
std::optional<MenuItemLook> OptionItemLook(int command, quint16 options, int siteKind);

}  // namespace lumvane
