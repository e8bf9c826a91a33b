#include "window/StartupInput.h"

#include <QDir>
#include <QStandardPaths>

namespace lumvane {
namespace {

constexpr qsizetype kLongestClipboardAddress = 199;

QString WithSlash(QString folder) {
  if (!folder.endsWith(u'/')) folder.append(u'/');
  return folder;
}

}  // namespace

QString AddressFromClipboard(const QString& clipboardText) {
  const QString text = clipboardText.trimmed();
  return text.size() <= kLongestClipboardAddress ? text : QString();
}

QString ProgramFolderFor(bool fromDesktop) {
  if (!fromDesktop) return WithSlash(QDir::currentPath());
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return WithSlash(folder);
}

QString FirstSaveFolder(const QString& programFolder, const QString& tempFolder, const QString& documentsFolder) {
  const QString program = WithSlash(QDir::cleanPath(programFolder));
  if (tempFolder.isEmpty() || !program.startsWith(WithSlash(QDir::cleanPath(tempFolder)))) return programFolder;
  // A folder that cannot be made is shown all the same: the download
  // says so when it cannot save there.
  QString folder = WithSlash(documentsFolder) + u"Tessarine/";
  QDir().mkpath(folder);
  return folder;
}

}  // namespace lumvane
