#pragma once
// Source recognition: the site named by the address box selects its entry
// of the source list.

#include <QStringList>

namespace lumvane {

class CLumvaneDlg;

void RecogniseSource(CLumvaneDlg& dlg);
void ApplySourceSelection(CLumvaneDlg& dlg);
// The source list when the start-up configuration brings none.
QStringList BuiltInSourceNames();

}  // namespace lumvane
