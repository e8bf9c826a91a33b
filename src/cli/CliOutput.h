#pragma once
// What lumvane-cli prints: the album list in its three forms, and what a
// download achieved.

#include <QHash>
#include <QString>

namespace lumvane {

struct CliSession;
struct DownloadJobState;
struct NewPictureCount;

// Album index -> its "new since last time" count.
using NewCounts = QHash<int, NewPictureCount>;

// Puts each counted album's number of new pictures into the table's spare
// fifth column (empty for the others), which the rows, JSON and CSV below
// then carry. Names on standard error each album whose count could not be
// made; false when there was one.
bool ShowNewCounts(CliSession& session, const NewCounts& counts);

// The table's four visible columns, tab-separated, one line per album, on
// standard output; with `newCounts`, the count of new pictures as a fifth.
void PrintAlbumRows(CliSession& session, bool newCounts);
// One JSON object per album and line: number, name, count (null when the
// site reported none), kind, address, cover; with `newCounts`, also "new"
// (null when the album was not counted).
void PrintAlbumJson(CliSession& session, bool newCounts);
// The table as CSV into `path`, or to standard output for "-"; false when it
// could not be written.
bool WriteAlbumCsv(CliSession& session, const QString& path);

// Each failed picture with its reason, each address list that could not be
// written, then one summary line; on standard error, whatever the mode.
void PrintDownloadOutcome(CliSession& session, bool listOnly);
// The exit status a finished download job earns (a signal aside).
int DownloadExitStatus(const DownloadJobState& state);

}  // namespace lumvane
