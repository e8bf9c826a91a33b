/*
 * Compares dotted version numbers as whole numbers, group by group, and tests a configured version
 * against the built-in one. Each group is reduced to its leading ASCII digits without leading
 * zeros, so comparing lengths first and then characters orders numbers of any size.
 */
#include "app/VersionNumber.h"

#include <QList>

namespace lumvane {
namespace {

// The leading digits of `group` without their leading zeros.
QStringView Digits(QStringView group) {
  qsizetype end = 0;
  while (end < group.size() && group[end].isDigit() && group[end].unicode() < 128) ++end;
  qsizetype start = 0;
  while (start < end && group[start] == u'0') ++start;
  return group.sliced(start, end - start);
}

int CompareGroups(QStringView a, QStringView b) {
  const QStringView x = Digits(a);
  const QStringView y = Digits(b);
  // A longer run of significant digits is the bigger number: "100" beats "99" on length, before
  // any character is compared.
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

}  // namespace

QString BuiltInVersionNumber() { return QStringLiteral("14.12.29.01"); }

QString BuiltInVersion() { return u"版本号：" + BuiltInVersionNumber(); }

int CompareVersionNumbers(QStringView a, QStringView b) {
  const QList<QStringView> left = a.trimmed().split(u'.');
  const QList<QStringView> right = b.trimmed().split(u'.');
  const qsizetype groups = std::max(left.size(), right.size());
  for (qsizetype i = 0; i < groups; ++i) {
    const int order =
        CompareGroups(i < left.size() ? left[i] : QStringView(), i < right.size() ? right[i] : QStringView());
    if (order != 0) return order < 0 ? -1 : 1;
  }
  return 0;
}

bool IsNewerVersion(const QString& configuredVersion) {
  // With no "#", indexOf gives -1 and left keeps the whole text.
  const QStringView version = QStringView(configuredVersion).left(configuredVersion.indexOf(u'#'));
  return CompareVersionNumbers(version, BuiltInVersionNumber()) > 0;
}

}  // namespace lumvane
