/*
 * Builds the about dialog: one group holding the icon at 48 pixels, the built-in version text and
 * a fixed line about the program, closed by an OK button that accepts. Each labelled control gets
 * its numeric id as object name and an entry in controls_, so Control(id) finds it.
 */
#include "dialog/AboutDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/LumvaneDlg.h"
#include "app/VersionNumber.h"
#include "desktop/AppIcon.h"
#include "dialog/DialogFrame.h"

namespace lumvane {

QString CAboutDlg::AboutLine() { return QStringLiteral("一次下载整本相册：人人网相册与小站"); }

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CAboutDlg"));
  setWindowTitle(QStringLiteral("关于"));
  const QIcon icon = LumvaneIcon();
  setWindowIcon(icon);

  auto* group = new QGroupBox(CLumvaneDlg::ProductName(), this);
  auto* picture = new QLabel(group);
  picture->setPixmap(icon.pixmap(48, 48));
  picture->setAccessibleName(QStringLiteral("程序图标"));
  auto* version = new QLabel(BuiltInVersion(), group);
  version->setObjectName(QString::number(IDC_VERSION_LINE));
  // The version text is selectable with the mouse, so it can be copied.
  version->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* about = new QLabel(AboutLine(), group);
  about->setObjectName(QString::number(IDC_ABOUT_LINE));
  controls_ = {{IDC_VERSION_LINE, version}, {IDC_ABOUT_LINE, about}};

  auto* lines = new QVBoxLayout;
  lines->setSpacing(6);
  lines->addWidget(version);
  lines->addWidget(about);
  lines->addStretch();
  auto* inside = new QHBoxLayout(group);
  inside->setContentsMargins(12, 10, 12, 10);
  inside->setSpacing(14);
  inside->addWidget(picture, 0, Qt::AlignTop);
  inside->addLayout(lines, 1);

  // The OK button registers itself in controls_ under IDC_OK, next to the two lines entered above.
  QPushButton* ok = MakeOkButton(this, IDC_OK, QStringLiteral("确定"), controls_);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  FrameDialog(this, {group}, nullptr, ok);
  // This is set after FrameDialog; the frame's fixed-size constraint makes the dialog follow the
  // group's size hint, which honours this minimum width.
  group->setMinimumWidth(320);
}

}  // namespace lumvane
