#include "widgets/ComboBox2.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>

namespace lumvane {
namespace {

void SortAsTheListDoes(QStringList& texts) {
  std::stable_sort(texts.begin(), texts.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

}  // namespace

CComboBox2::CComboBox2(QWidget* parent)
    : QComboBox(parent), suggestions_(new QCompleter(this)), suggestionModel_(new QStringListModel(this)) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // The box suggests by its own rule; Qt's inline completion would fill in
  // text the user never typed.
  setCompleter(nullptr);
  suggestions_->setModel(suggestionModel_);
  suggestions_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  suggestions_->setWidget(lineEdit());
  connect(lineEdit(), &QLineEdit::textEdited, this, &CComboBox2::OnTextEdited);
  connect(suggestions_, qOverload<const QString&>(&QCompleter::activated), this, &CComboBox2::OnSuggestionActivated);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) Q_EMIT suggestionChosen(itemText(index));
  });
}

QStringList CComboBox2::Suggestions(const QString& typed) const {
  const QString needle = typed.toLower();
  const QString mark = QString::fromUtf16(HideMark);
  QStringList found;
  for (const QString& candidate : Candidates_) {
    const QString lower = candidate.toLower();
    if (!lower.contains(needle)) continue;
    const qsizetype cut = lower.indexOf(mark);
    const QString& shown = keepCase_ ? candidate : lower;
    found.append(cut >= 0 ? shown.left(cut) : shown);
  }
  found.removeDuplicates();
  SortAsTheListDoes(found);
  return found;
}

QStringList CComboBox2::ShownSuggestions() const { return suggestionModel_->stringList(); }

bool CComboBox2::SuggestionsVisible() const { return suggestions_->popup()->isVisible(); }

QAbstractItemView* CComboBox2::SuggestionList() const { return suggestions_->popup(); }

void CComboBox2::OnTextEdited(const QString& typed) {
  const QStringList found = typed.isEmpty() ? QStringList() : Suggestions(typed);
  suggestionModel_->setStringList(found);
  if (found.isEmpty()) {
    suggestions_->popup()->hide();
  } else {
    suggestions_->complete();
  }
  Q_EMIT editChanged(typed);
}

void CComboBox2::OnSuggestionActivated(const QString& text) {
  setEditText(text);
  Q_EMIT suggestionChosen(text);
}

void CComboBox2::ReplaceItems(const QStringList& items) {
  // The edit field and the port's copy of it stay as they are.
  const QSignalBlocker blocker(this);
  const QString text = currentText();
  const int position = lineEdit()->cursorPosition();
  clear();
  addItems(items);
  setCurrentIndex(-1);
  setEditText(text);
  lineEdit()->setCursorPosition(position);
}

void CComboBox2::showPopup() {
  suggestions_->popup()->hide();
  QStringList all = Candidates_;
  SortAsTheListDoes(all);
  ReplaceItems(all);
  QComboBox::showPopup();
}

void CComboBox2::hidePopup() {
  QComboBox::hidePopup();
  // After the choice, if any, is taken: the list is only there while shown,
  // so the arrow keys in the edit field never step through it.
  QTimer::singleShot(0, this, [this] { ReplaceItems({}); });
}

}  // namespace lumvane
