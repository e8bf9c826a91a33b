/*
 * Runs lumvane-cli as a child process in a given folder, with an optional per-file size limit and
 * a time-out, and collects how it ended, its standard error lines and the peak memory of child
 * processes. The file helpers list what a run left behind, relative to the folder, in sorted
 * order. FaultRig compares these lists with the snapshot it took before the run.
 */
#include "FaultRun.h"

#include <sys/resource.h>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <csignal>

#include "CliRun.h"
#include "web/AtomicFile.h"

namespace lumvane {
namespace {

QStringList Lines(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  // Output ending in a newline would otherwise give an empty last line.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

qint64 ChildrenPeakKiB() {
  rusage usage{};
  // RUSAGE_CHILDREN reports the largest resident size among the children waited for so far; on
  // Linux ru_maxrss is in KiB.
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

}  // namespace

FaultRunResult RunCliUnderFault(const QString& folder, const QStringList& args, const FaultRunLimits& limits) {
  QProcess process;
  process.setWorkingDirectory(folder);
  const qint64 fileLimit = limits.fileSizeLimit;
  if (fileLimit >= 0) {
    // Runs in the child before exec, so the limit binds only the program. The soft and hard limits
    // are equal, so the program cannot raise them.
    process.setChildProcessModifier([fileLimit] {
      // A write past the limit then fails with EFBIG instead of killing the program.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{rlim_t(fileLimit), rlim_t(fileLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
  }
  process.start(CliPath(), args);
  FaultRunResult result;
  result.ended = process.waitForFinished(limits.timeoutMs);
  // A process still running at the time-out is killed and reaped, and the results are read only
  // after that. crashed is judged only for a run that ended by itself.
  if (!result.ended) {
    process.kill();
    process.waitForFinished();
  }
  result.crashed = result.ended && process.exitStatus() != QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.errLines = Lines(process.readAllStandardError());
  result.peakKiB = ChildrenPeakKiB();
  return result;
}

QStringList FilesBelow(const QString& folder) {
  QStringList files;
  const QDir root(folder);
  // Hidden and system files are included so that nothing the run leaves can escape the checks.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(root.relativeFilePath(it.next()));
  // Sorted so that lists compare equal whatever order the directory walk took.
  files.sort();
  return files;
}

QStringList TemporaryFilesBelow(const QString& folder) {
  QStringList found;
  for (const QString& file : FilesBelow(folder)) {
    if (IsTemporaryFileName(QFileInfo(file).fileName())) found.append(file);
  }
  return found;
}

QStringList FilesNotAmong(const QString& folder, const QSet<QByteArray>& pictures) {
  QStringList strangers;
  for (const QString& file : FilesBelow(folder)) {
    const QString name = QFileInfo(file).fileName();
    if (name.startsWith(u'.') || name.endsWith(u".txt") || name.endsWith(u".lst")) continue;
    QFile content(QDir(folder).filePath(file));
    // A file that cannot be read also counts as a stranger.
    if (!content.open(QIODevice::ReadOnly) || !pictures.contains(content.readAll())) strangers.append(file);
  }
  return strangers;
}

qint64 PeakMemoryBoundKiB() {
#ifdef LUMVANE_SANITIZED
  // The sanitizers' shadow memory and quarantine come on top.
  return 1024 * 1024;
#else
  return 320 * 1024;
#endif
}

}  // namespace lumvane
