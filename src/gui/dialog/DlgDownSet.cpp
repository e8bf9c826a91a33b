#include "dialog/DlgDownSet.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace lumvane {

CDlgDownSet::CDlgDownSet(const DownloadParams& params, QWidget* parent) : QDialog(parent), params_(params) {
  setWindowTitle(QStringLiteral("下载参数设置"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  (new QVBoxLayout(this))->addWidget(buttons);
}

}  // namespace lumvane
