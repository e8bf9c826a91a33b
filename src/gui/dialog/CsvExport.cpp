/*
 * Lets the user pick a save path for the album table and writes its CSV there; a failed write is
 * reported with the path.
 */
#include "dialog/CsvExport.h"

#include <QFileDialog>
#include <QMessageBox>

#include "table/MyGridCtrl.h"

namespace lumvane {

bool ExportAlbumTable(QWidget* parent, const CMyGridCtrl& table) {
  QFileDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("CsvExportDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("导出后，自行调整列宽(*.csv)"));
  // A name typed without an extension gets .csv appended.
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  // An accepted dialog with an empty selection counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  return ExportAlbumTableTo(parent, table, dialog.selectedFiles().constFirst());
}

bool ExportAlbumTableTo(QWidget* parent, const CMyGridCtrl& table, const QString& path) {
  if (table.ExportCsv(path)) {
    return true;
  }
  QMessageBox::warning(parent, QStringLiteral("导出"), QStringLiteral("导出失败：无法写入文件\n%1").arg(path));
  return false;
}

}  // namespace lumvane
