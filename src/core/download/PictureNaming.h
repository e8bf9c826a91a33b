#pragma once
// Naming each picture a reader finds and collecting it into the batch.

#include <QString>

namespace lumvane {

class CLumvaneDlg;
class DialogPort;
struct AlbumCollection;
struct ST_PERLISTRECORD;

// Names the picture by the current naming rule, chooses the album folder on
// the album's first picture, and appends the picture to the batch (unless
// it is the one the last download started with and old pictures are
// skipped, which ends the collecting).
void AddPicture(AlbumCollection& collection, const QString& address, const QString& description, const QString& header);

// The folder the job's albums go below: `savePath` trimmed, ending in the
// separator, with the owner's and the tag's folders the album-list job
// chose.
QString SaveRoot(const CLumvaneDlg& dlg, QString savePath);
// The folder `album` goes to below `saveRoot` by the current naming rule,
// ending in the separator.
QString AlbumFolder(const CLumvaneDlg& dlg, const ST_PERLISTRECORD& album, const QString& saveRoot);

// Makes the album folder when it is not there yet and clears what a killed
// run left in it; false when it cannot be made. Called before the album's
// first file is written, never while one of its pictures streams.
bool MakeAlbumFolder(const QString& folder);

// The album's ".txt" list of original picture names, when the rule asks
// for one and the album has pictures.
void WriteNameList(const AlbumCollection& collection);

// True for ".jpeg", ".jpg", ".bmp", ".gif", ".png" and ".tif" in any case.
bool HasPictureExtension(const QString& name);

// Normalises `path` (trimmed, ending in the separator) and creates every
// missing folder level. A level that cannot be made is shown in a message
// box and gives false.
bool EnsureFolderPath(DialogPort& port, QString& path);

// The file an entry of the batch is written to.
QString PicturePath(const QString& folder, const QString& name);

}  // namespace lumvane
