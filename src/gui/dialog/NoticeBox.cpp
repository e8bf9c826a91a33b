/*
 * Runs a modal QMessageBox with a single Ok button, relabelled "确定" before it is shown.
 */
#include "dialog/NoticeBox.h"

#include <QAbstractButton>

namespace lumvane {

void ShowNotice(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.exec();
}

}  // namespace lumvane
