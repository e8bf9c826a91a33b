#pragma once
// The start-up thread's body: fetch the configuration, let the window show
// itself, fill the source list, recognise the address box's source, then
// check for a newer version. The window runs it on a job thread it owns.

#include <QString>
#include <QStringList>

namespace lumvane {

class CLumvaneDlg;

// "lumvane_3": the product the configuration is asked for.
QString ProductIdentifier();

// The source list to show: the configured names, with the built-in name of
// every site kind they leave out; the built-in list when none arrived.
QStringList SourceListOrBuiltIn(const QStringList& configured);

void StartupThread(CLumvaneDlg& dlg);

}  // namespace lumvane
