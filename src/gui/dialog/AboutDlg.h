#pragma once
// "关于": the about box.

#include <QDialog>

namespace lumvane {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent);
};

}  // namespace lumvane
