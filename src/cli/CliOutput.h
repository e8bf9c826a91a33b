#pragma once
// What lumvane-cli prints: the album list in its three forms, and what a
// download achieved.

#include <QString>

namespace lumvane {

struct CliSession;
struct DownloadJobState;

// The table's four visible columns, tab-separated, one line per album, on
// standard output.
void PrintAlbumRows(CliSession& session);
// One JSON object per album and line: number, name, count (null when the
// site reported none), kind, address, cover.
void PrintAlbumJson(CliSession& session);
// The table as CSV into `path`, or to standard output for "-"; false when it
// could not be written.
bool WriteAlbumCsv(CliSession& session, const QString& path);

// Each failed picture with its reason, each address list that could not be
// written, then one summary line; on standard error, whatever the mode.
void PrintDownloadOutcome(CliSession& session, bool listOnly);
// The exit status a finished download job earns (a signal aside).
int DownloadExitStatus(const DownloadJobState& state);

}  // namespace lumvane
