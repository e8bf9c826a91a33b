#pragma once
// "关于": the program's icon and name, its version ("版本号：14.12.29.01")
// and a line about the program; closed with "确定".

#include <QDialog>
#include <QHash>

namespace lumvane {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  enum ControlId : int {
    IDC_VERSION_LINE = 1014,
    IDC_ABOUT_LINE = 1015,
    IDC_OK = 1,  // "确定"
  };

  explicit CAboutDlg(QWidget* parent);

  QWidget* Control(int id) const { return controls_.value(id); }
  static QString AboutLine();

 private:
  QHash<int, QWidget*> controls_;
};

}  // namespace lumvane
