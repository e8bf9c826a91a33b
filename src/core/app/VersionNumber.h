#pragma once
// The program's version and how versions from the start-up configuration
// compare with it.

#include <QString>
#include <QStringView>

namespace lumvane {

// "版本号：14.12.29.01", as the about box shows it.
QString BuiltInVersion();
// "14.12.29.01".
QString BuiltInVersionNumber();

// Compares two dotted version numbers group by group as whole numbers
// ("14.12.29.01" equals "14.12.29.1"; "9.0" is older than "14.12"). A
// missing group counts as 0; a group counts by its leading digits only, so
// a group without digits is 0 too. Any number of digits compares
// correctly. Negative, zero or positive as `a` is older, equal or newer.
int CompareVersionNumbers(QStringView a, QStringView b);

// Whether field 0 of the start-up configuration names a newer version than
// this program; what follows a "#" in it is ignored.
bool IsNewerVersion(const QString& configuredVersion);

}  // namespace lumvane
