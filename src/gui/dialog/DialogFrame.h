#pragma once
// What the small settings and about dialogs share: the OK button and the
// frame that stacks their groups over a bottom row.

#include <QHash>
#include <QString>
#include <initializer_list>

class QDialog;
class QPushButton;
class QWidget;

namespace lumvane {

// The dialog's default button with control id `id`, entered in `controls`.
QPushButton* MakeOkButton(QDialog* dialog, int id, const QString& text, QHash<int, QWidget*>& controls);
// Stacks `groups` over a row holding `left` (when given) and, at the right,
// `ok`; the dialog keeps the size this gives.
void FrameDialog(QDialog* dialog, std::initializer_list<QWidget*> groups, QWidget* left, QPushButton* ok);

}  // namespace lumvane
