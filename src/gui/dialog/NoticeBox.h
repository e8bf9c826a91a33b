#pragma once
// A message box with one "确定" button, as the program's own dialogs tell
// the user something; modal to `parent`.

#include <QMessageBox>
#include <QString>

namespace lumvane {

void ShowNotice(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon);

}  // namespace lumvane
