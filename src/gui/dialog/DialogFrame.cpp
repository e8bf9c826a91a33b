/*
 * Gives the small dialogs a common shape: a default OK button registered under its id, and a
 * vertical frame of groups above a bottom button row.
 */
#include "dialog/DialogFrame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumvane {

QPushButton* MakeOkButton(QDialog* dialog, int id, const QString& text, QHash<int, QWidget*>& controls) {
  auto* ok = new QPushButton(text, dialog);
  ok->setObjectName(QString::number(id));
  // As the default button, OK answers Enter anywhere in the dialog.
  ok->setDefault(true);
  controls.insert(id, ok);
  return ok;
}

void FrameDialog(QDialog* dialog, std::initializer_list<QWidget*> groups, QWidget* left, QPushButton* ok) {
  auto* bottom = new QHBoxLayout;
  if (left != nullptr) bottom->addWidget(left);
  bottom->addStretch();
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(10);
  for (QWidget* group : groups) layout->addWidget(group);
  layout->addLayout(bottom);
  // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace lumvane
