/*
 * Implements the album search window in two modes that share one set of widgets. In find mode,
 * ShowFind borrows a table, makes its clicks exclusive and routes its messages here. Search then
 * starts from the selected row, and when that pass finds nothing it makes a second pass from the
 * opposite end; hiding the dialog releases the exclusive clicks. In filter mode, AskFilter runs a
 * fresh modal copy that hides the case, whole-cell and previous controls and returns the trimmed
 * keyword. Being frameless, the dialog moves when its body is dragged and draws its own border.
 */
#include "dialog/DlgFind.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

#include "table/MyGridCtrl.h"

namespace lumvane {

// Frameless: the title row and the × button built below stand in for the system caption.
CDlgFind::CDlgFind(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("CDlgFind"));
  setWindowTitle(QStringLiteral("相册搜索"));
  setAccessibleName(QStringLiteral("相册搜索"));

  auto* title = new QLabel(QStringLiteral("相册搜索"), this);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* close = new QToolButton(this);
  close->setText(QStringLiteral("×"));
  close->setAccessibleName(QStringLiteral("关闭"));
  close->setAutoRaise(true);
  close->setFocusPolicy(Qt::NoFocus);
  auto* label = new QLabel(QStringLiteral("关键字:"), this);
  keywordEdit_ = new QLineEdit(this);
  keywordEdit_->setMinimumWidth(180);
  label->setBuddy(keywordEdit_);
  keywordEdit_->setAccessibleName(QStringLiteral("关键字"));
  matchCase_ = new QCheckBox(QStringLiteral("区分大小写"), this);
  wholeCell_ = new QCheckBox(QStringLiteral("全字匹配"), this);
  previous_ = new QPushButton(QStringLiteral("上一个"), this);
  next_ = new QPushButton(QStringLiteral("下一个"), this);
  next_->setDefault(true);
  previous_->setAutoDefault(false);

  controls_ = {{IDC_FIND_CLOSE, close},      {IDC_FIND_KEYWORD, keywordEdit_}, {IDC_MATCH_CASE, matchCase_},
               {IDC_WHOLE_CELL, wholeCell_}, {IDC_FIND_PREV, previous_},       {IDC_FIND_NEXT, next_}};

  auto* top = new QHBoxLayout;
  top->addWidget(title);
  top->addStretch();
  top->addWidget(close);
  auto* form = new QGridLayout;
  form->addWidget(label, 0, 0);
  form->addWidget(keywordEdit_, 0, 1, 1, 2);
  form->addWidget(matchCase_, 1, 1);
  form->addWidget(wholeCell_, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 6, 10, 10);
  layout->addLayout(top);
  layout->addLayout(form);
  layout->addLayout(buttons);

  connect(close, &QToolButton::clicked, this, &CDlgFind::OnClose);
  connect(next_, &QPushButton::clicked, this, &CDlgFind::OnNext);
  connect(previous_, &QPushButton::clicked, this, &CDlgFind::OnPrevious);
  SetFindMode(true);
}

// Filter mode hides the options and the previous button and renames the default button. setModal
// makes a later show() modal only in filter mode; exec is modal either way.
void CDlgFind::SetFindMode(bool find) {
  findMode_ = find;
  matchCase_->setVisible(find);
  wholeCell_->setVisible(find);
  previous_->setVisible(find);
  next_->setText(find ? QStringLiteral("下一个") : QStringLiteral("筛选"));
  setModal(!find);
}

void CDlgFind::ShowFind(CMyGridCtrl* grid) {
  grid_ = grid;
  if (grid_ != nullptr) {
    grid_->m_bExclusiveClick = true;
    // The table may outlive the dialog: the message then has no owner window.
    grid_->SetMessageHandler([dialog = QPointer<CDlgFind>(this)](const QString& text) {
      // While the dialog is visible the message box sits over it, and while it is hidden the box
      // sits over its parent. Once the dialog is destroyed the QPointer is null and the box has no
      // owner.
      QWidget* owner = dialog ? (dialog->isVisible() ? dialog.data() : dialog->parentWidget()) : nullptr;
      QMessageBox::information(owner, QStringLiteral("提示"), text);
    });
  }
  SetFindMode(true);
  adjustSize();
  show();
  // This comes after adjustSize and show, so rect() has the final size when the dialog is centred
  // on its owner's top-level window.
  if (QWidget* owner = parentWidget()) {
    const QRect area = owner->window()->geometry();
    move(area.center() - rect().center());
  }
  raise();
  activateWindow();
  keywordEdit_->setFocus();
}

// A dialog on the stack, destroyed on return; grid_ stays null, so no table's clicks or messages
// are touched.
std::optional<QString> CDlgFind::AskFilter(QWidget* parent) {
  CDlgFind dialog(parent);
  dialog.SetFindMode(false);
  dialog.adjustSize();
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return dialog.Keyword();
}

void CDlgFind::OnNext() {
  if (findMode_) {
    Search(true);
    return;
  }
  // Filter mode keeps the trimmed keyword for Keyword() and ends exec with Accepted; an empty
  // keyword is accepted too.
  keyword_ = keywordEdit_->text().trimmed();
  accept();
}

void CDlgFind::OnPrevious() {
  if (findMode_) {
    Search(false);
  }
}

void CDlgFind::Search(bool forward) {
  if (grid_ == nullptr) {
    return;
  }
  const QString keyword = keywordEdit_->text().trimmed();
  // The search starts at the top row of the current selection.
  const int start = grid_->GetSelectedSpan().minRow;
  const bool ignoreCase = !matchCase_->isChecked();
  const bool wholeCell = wholeCell_->isChecked();
  // FindInTable lowers the keyword it is given: each call gets its own copy.
  QString first = keyword;
  if (grid_->FindInTable(start, first, forward, ignoreCase, wholeCell)) {
    return;
  }
  QString again = keyword;
  // Second pass from the other end: forward starts at GetFixedRowCount() - 1 and backward at
  // GetRowCount(). Example: with 1 fixed row and 50 rows, forward restarts at 0 and backward at
  // 50.
  grid_->FindInTable(forward ? grid_->GetFixedRowCount() - 1 : grid_->GetRowCount(), again, forward, ignoreCase,
                     wholeCell);
}

// In find mode the × only hides the dialog, so ShowFind can show it again; in filter mode it
// cancels exec.
void CDlgFind::OnClose() {
  if (findMode_) {
    hide();
  } else {
    reject();
  }
}

void CDlgFind::hideEvent(QHideEvent* event) {
  // However the dialog goes (×, Escape, the window manager), clicks in the
  // table toggle ticks again: a hidden dialog must not keep them exclusive.
  if (findMode_ && grid_ != nullptr && !event->spontaneous()) {
    grid_->m_bExclusiveClick = false;
  }
  QDialog::hideEvent(event);
}

// Caption-less: the body moves the dialog.
void CDlgFind::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  // The window system's own move comes first; only when it is refused does the dialog track the
  // drag itself.
  if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
    return;
  }
  // The cursor's offset from the frame's top-left, so later moves keep the same grip point.
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CDlgFind::mouseMoveEvent(QMouseEvent* event) {
  if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
    // Moves only after a manual drag began and while the left button is still held.
    move(event->globalPosition().toPoint() - *dragOffset_);
  }
}

void CDlgFind::mouseReleaseEvent(QMouseEvent* event) {
  // Any release ends a manual drag.
  dragOffset_.reset();
  QDialog::mouseReleaseEvent(event);
}

void CDlgFind::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  // A one-pixel border in the palette's dark colour; the rect is shrunk by one so the right and
  // bottom edges fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace lumvane
