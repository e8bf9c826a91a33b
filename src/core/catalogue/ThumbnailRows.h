#pragma once
// One album of the thumbnail view: its cover fetched into the program
// folder's "tmp" folder, made a thumbnail by the window and shown in the
// album's cell.

#include <QString>

namespace lumvane {

class CLumvaneDlg;

// "tmp/<index>.jpg" in the program folder: where album `index`'s cover is
// saved.
QString CoverFile(const CLumvaneDlg& dlg, int index);
// True when album `index` has a cover address but no thumbnail yet.
bool NeedsCover(const CLumvaneDlg& dlg, int index);
// Saves album `index`'s cover in its cover file; false when it could not.
bool FetchCover(CLumvaneDlg& dlg, int index);

enum class CoverFetch {
  Now,      // fetch the cover here when the album needs one
  Fetched,  // the cover file was just saved
  Failed,   // fetching the cover failed: the cell shows the text alone
};

// Shows album `index` in its cell of the thumbnail view, with its cover
// when one can be had. A cover that cannot be fetched or read leaves the
// album without a thumbnail, so that the next conversion tries again.
void ShowAlbumThumbnail(CLumvaneDlg& dlg, int index, CoverFetch fetch);

}  // namespace lumvane
