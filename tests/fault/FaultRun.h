#pragma once
// Runs lumvane-cli as a process under a fault, and what the rows check
// afterwards: how it ended, what it printed, its peak memory, and what it
// left in its folder.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumvane {

struct FaultRunResult {
  bool ended = false;    // ended by itself within the time-out
  bool crashed = false;  // ended by a signal
  int exitCode = -1;
  QStringList errLines;
  // The largest resident size of any program this test ran so far, in KiB
  // (the system keeps no figure per program): checked after every run, it
  // bounds each.
  qint64 peakKiB = 0;
};

struct FaultRunLimits {
  int timeoutMs = 120000;
  qint64 fileSizeLimit = -1;  // bytes one file may grow to (SIGXFSZ ignored); -1 none
};

FaultRunResult RunCliUnderFault(const QString& folder, const QStringList& args, const FaultRunLimits& limits = {});

// Every file below `folder`, relative to it.
QStringList FilesBelow(const QString& folder);
// The temporary files of unfinished pictures below `folder`.
QStringList TemporaryFilesBelow(const QString& folder);
// Files below `folder` whose bytes are none of `pictures`, leaving out the
// hidden files and the lists the download writes beside pictures.
QStringList FilesNotAmong(const QString& folder, const QSet<QByteArray>& pictures);

// The most a run may take, in KiB: a page body is held to 64 MiB, so a run
// stays far below this whatever the server sends.
qint64 PeakMemoryBoundKiB();

}  // namespace lumvane
