#pragma once
// Answers the modal dialogs a test opens: types into them, presses their
// buttons and remembers what message boxes said. Gives up after a bounded
// number of looks, so a dialog nobody answers fails the test instead of
// hanging it.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <functional>

class QTimer;

namespace lumvane::tests {

class ModalAnswerer : public QObject {
 public:
  // `answer` is called for every modal dialog other than a message box
  // (a message box is answered with its Yes or OK button).
  explicit ModalAnswerer(std::function<void(QWidget*)> answer = {});

  QStringList Messages() const { return messages_; }

 private:
  void Look();

  std::function<void(QWidget*)> answer_;
  QStringList messages_;
  QWidget* answering_ = nullptr;
  QTimer* timer_;
  int looksLeft_ = 500;
};

}  // namespace lumvane::tests
