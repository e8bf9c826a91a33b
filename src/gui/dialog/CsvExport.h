#pragma once
// The export link: asks where to save the album table and writes its CSV
// bytes there.

class QWidget;
class QString;

namespace lumvane {

class CMyGridCtrl;

// Asks for a path (overwriting only after the dialog's own question) and
// writes the table there. False when cancelled or when the file could not
// be written; a failure is told to the user, never passed over in silence.
bool ExportAlbumTable(QWidget* parent, const CMyGridCtrl& table);
// The same without asking: the path is given.
bool ExportAlbumTableTo(QWidget* parent, const CMyGridCtrl& table, const QString& path);

}  // namespace lumvane
