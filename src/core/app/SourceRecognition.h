#pragma once
// Which site a typed address belongs to: the source list (1002) follows the
// address box, and the QQ sub-kind list (1035) shows while the QQ entry is
// selected. Both work through the window's port only.

#include <QString>
#include <QStringList>

namespace lumvane {

class CLumvaneDlg;

// Source kind named by `address`: the first row of the recognition table
// whose domain text occurs in it after its first character; -1 when none
// does. Addresses without "http://" or "https://" are never recognised.
int RecognisedSourceKind(const QString& address);
// QQ sub-kind of a QQ address: 2 Tencent Weibo, 1 QQ groups, else 0.
int RecognisedQqSubKind(const QString& address);

// Selects the recognised source for the address box's text, applies it,
// and on a QQ address selects its sub-kind. Nothing changes when the text
// holds no web address.
void RecogniseSource(CLumvaneDlg& dlg);
// The source list's selection changed: the current site kind becomes
// Renren (the only site with readers) and the QQ sub-kind list shows, filled
// and on its first item, only while the QQ entry is selected.
void ApplySourceSelection(CLumvaneDlg& dlg);

// The source list when the start-up configuration brings none: one name
// per site kind, in the order of the kinds.
QStringList BuiltInSourceNames();
// The items of the QQ sub-kind list.
QStringList QqSubKindNames();

}  // namespace lumvane
