#pragma once
// Switches that this port adds to the program, kept in "options.ini" beside
// "soft.dat" (whose fixed layout has no room for them). Each is off unless
// noted, so a user who never touches them gets the program as it was.

#include <QString>

namespace lumvane {

inline constexpr char16_t kExtraOptionsFileName[] = u"options.ini";

struct ExtraOptions {
  // Waits and retries when a site answers 429 or 503.
  bool politeBackOff = true;
  // An aria2 input list per album beside its pictures or its ".lst" list.
  bool aria2List = false;
  // The album table's note column counts each album's pictures that are new
  // since the last download into the save folder (costs requests).
  bool newSinceLastTime = false;
};

// Reads "<programFolder>options.ini". A missing or damaged file, and each
// key that is missing or holds anything but 0 or 1, gives the default.
ExtraOptions LoadExtraOptions(const QString& programFolder);
// Replaces the file in one step; false (the old file untouched) when it
// cannot be written.
bool SaveExtraOptions(const QString& programFolder, const ExtraOptions& options);

}  // namespace lumvane
