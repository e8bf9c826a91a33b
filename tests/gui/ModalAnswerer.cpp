#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace lumvane::tests {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer)
    : answer_(std::move(answer)), timer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, &ModalAnswerer::Look);
  timer_->start(10);
}

void ModalAnswerer::Look() {
  if (--looksLeft_ <= 0) {
    timer_->stop();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) {
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    messages_.append(box->text());
    QAbstractButton* button = box->button(QMessageBox::Yes);
    if (button == nullptr) button = box->button(QMessageBox::Ok);
    if (button != nullptr) {
      button->click();
    } else {
      box->close();
    }
    return;
  }
  // Answered from a fresh call: an answer that opens another modal dialog
  // (a question before overwriting) must not hold up this timer, which
  // answers that one too.
  if (answer_ && modal != answering_) {
    answering_ = modal;
    QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
      if (modal) answer_(modal);
    });
  }
}

}  // namespace lumvane::tests
