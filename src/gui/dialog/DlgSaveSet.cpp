#include "dialog/DlgSaveSet.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace lumvane {

CDlgSaveSet::CDlgSaveSet(const SaveRule& rule, QWidget* parent) : QDialog(parent), rule_(rule) {
  setWindowTitle(QStringLiteral("文件名设置"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  (new QVBoxLayout(this))->addWidget(buttons);
}

}  // namespace lumvane
