/*
 * Builds the sign-in window from the template's dialog-unit layout, keeps the address field
 * following the browser's pages, and stretches the browser and the field when the window is
 * resized. Setup runs once, on the first show: the window is centred, and then either StartAddress
 * is loaded or the clipboard's text waits in the field. The open button loads whatever the field
 * holds and lets the field follow pages again.
 */
#include "login/CDlgWebOpen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include "login/CExplorer1.h"

namespace lumvane {
namespace {

// Dialog units of the template in pixels.
int X(int units) { return qRound(units * 1.5); }
// For example, the window's 470 by 381 units give X(470) = 705 and Y(381) = 619 pixels.
int Y(int units) { return qRound(units * 1.625); }

QRect Units(int left, int top, int width, int height) { return {X(left), Y(top), X(width), Y(height)}; }

constexpr int kFieldGap = 5;  // between the field's right edge and the button

}  // namespace

CDlgWebOpen::CDlgWebOpen(QWebEngineProfile& profile, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("CDlgWebOpen"));
  setWindowTitle(QStringLiteral("登录成功后手动关闭对话框"));
  setAccessibleName(windowTitle());
  setSizeGripEnabled(false);

  label_ = new QLabel(QStringLiteral("网址："), this);
  address_ = new QLineEdit(this);
  address_->setAccessibleName(QStringLiteral("网址"));
  label_->setBuddy(address_);
  open_ = new QPushButton(QStringLiteral("打开"), this);
  open_->setAccessibleName(QStringLiteral("打开"));
  open_->setDefault(true);
  browser_ = new CExplorer1(profile, this);
  browser_->setAccessibleName(QStringLiteral("网页"));
  // Control() finds these three widgets by their template IDs; the label is not among them.
  controls_ = {{IDC_WEB_ADDRESS, address_}, {IDC_WEB_OPEN, open_}, {IDC_WEB_BROWSER, browser_}};

  label_->move(X(2), Y(4));
  label_->adjustSize();
  address_->setGeometry(Units(27, 2, 410, 12));
  open_->setGeometry(Units(438, 1, 32, 14));
  browser_->setGeometry(Units(0, 17, 470, 364));
  resize(X(470), Y(381));
  setMinimumSize(X(120), Y(60));

  connect(open_, &QPushButton::clicked, this, &CDlgWebOpen::OnOpen);
  connect(browser_, &QWebEngineView::urlChanged, this, &CDlgWebOpen::OnPageAddress);
}

void CDlgWebOpen::OnOpen() {
  // Clearing the flag lets OnPageAddress write the loaded page's address into the field again.
  address_->setModified(false);
  browser_->Navigate(address_->text());
}

void CDlgWebOpen::OnPageAddress(const QUrl& url) {
  // The field follows the pages as a browser's does, but never overwrites
  // what the user is typing.
  if (address_->isModified() || url.isEmpty()) return;
  address_->setText(url.toString());
  address_->setCursorPosition(0);
}

void CDlgWebOpen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // exec() shows the window, and the window may be shown again later; only the first show centres
  // it and fills the field.
  if (opened_) return;
  opened_ = true;
  CentreOverOwner();
  if (!StartAddress.isEmpty()) {
    address_->setText(StartAddress);
    OnOpen();
  } else {
    address_->setText(QGuiApplication::clipboard()->text());
  }
  // The start of the address shows, as in a browser's address bar.
  address_->setCursorPosition(0);
  address_->setFocus();
}

void CDlgWebOpen::CentreOverOwner() {
  // The window is centred over the owner's top-level window when that window is visible, and
  // otherwise over the available area of its own screen. With neither, it stays where it is.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  QRect area;
  if (owner && owner->isVisible())
    area = owner->frameGeometry();
  else if (const QScreen* screen = this->screen())
    area = screen->availableGeometry();
  if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void CDlgWebOpen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int cx = event->size().width();
  const int cy = event->size().height();
  // The browser keeps its top-left corner and fills the rest. The button keeps to the right edge,
  // and the field ends kFieldGap before it. For example, at width 705 the 48-pixel button sits at
  // 657, and the field starting at 41 is 611 wide. No size goes below 0.
  browser_->setGeometry(browser_->x(), browser_->y(), std::max(0, cx - browser_->x()), std::max(0, cy - browser_->y()));
  open_->move(cx - open_->width(), open_->y());
  address_->setGeometry(address_->x(), address_->y(), std::max(0, open_->x() - kFieldGap - address_->x()),
                        address_->height());
}

}  // namespace lumvane
