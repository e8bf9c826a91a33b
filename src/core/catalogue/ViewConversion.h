#pragma once
// The "预览图" box: switches the album table between the list and the
// thumbnail view, rebuilding it on the view conversion's thread.

namespace lumvane {

class CLumvaneDlg;

// Handler of the box, after the click changed it. During a conversion it
// asks whether to stop it; a conversion that may not start (another job
// runs) changes nothing. Either way the box is put back.
void OnPreviewToggled(CLumvaneDlg& dlg);
// The conversion's body: shows every album in the view now chosen, until
// a stop is requested. Covers are fetched a few at a time ahead of the
// album being shown. Runs on the conversion's thread.
void ConvertView(CLumvaneDlg& dlg);

}  // namespace lumvane
