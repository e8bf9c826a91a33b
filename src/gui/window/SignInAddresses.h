#pragma once
// Where each sign-in entry of the menu opens the sign-in window.

#include <QString>

namespace lumvane {

class SiteConfig;

// The start address of sign-in command `command`, empty for other
// commands. `addressText` is the address box's text and `qqZoneChosen`
// whether the QQ sub-kind list selects QQ Zone albums: a QQ number typed
// there opens that user's QQ Zone page. Renren's host is the configured one.
QString SignInAddress(int command, const SiteConfig& sites, const QString& addressText, bool qqZoneChosen);

}  // namespace lumvane
