#pragma once
// What an album leaves besides its pictures, written once its pictures are
// done: the address list (instead of pictures), the marker, the format and
// order fixes, the record of saved files and the list of names; and what it
// adds to the job's outcome.

namespace lumvane {

struct AlbumCollection;
struct DownloadContext;
struct DownloadRunReport;

// An album whose collecting ended, downloaded or not: counts it among the
// albums that ended at the marker.
void NoteCollectingEnd(DownloadContext& job, const AlbumCollection& collection);
// Writes the album's ".lst" address list (and its name list).
void WriteAddressList(DownloadContext& job, const AlbumCollection& collection);
// After the album's download: `report` says what became of each picture;
// `stopped` when a stop ended the job before the album was done (no marker
// then). Returns how many pictures failed.
int FinishDownloadedAlbum(DownloadContext& job, AlbumCollection& collection, const DownloadRunReport& report,
                          bool stopped);

}  // namespace lumvane
