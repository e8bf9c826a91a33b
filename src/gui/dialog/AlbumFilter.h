#pragma once
// The filter link: the album table shows only the albums whose name holds
// a keyword, once; later rebuilds of the table show every album again.

class QWidget;
class QString;

namespace lumvane {

class CLumvaneDlg;

// Asks for the keyword (modal) and filters; false when cancelled. The
// caller hides the find dialog first: the rows it found are about to go.
bool RunAlbumFilter(QWidget* parent, CLumvaneDlg& dlg);
// Rebuilds the table's rows through the row filter: every album of the
// list whose displayed name contains `keyword` (case-sensitive), numbered
// from 0001 in list order; an empty keyword shows them all.
void FilterAlbumRows(CLumvaneDlg& dlg, const QString& keyword);

}  // namespace lumvane
