#pragma once
// An editable box that suggests what it has seen before: typing shows the
// remembered texts that contain what was typed (any letter case), each cut
// before the hidden-tail mark; the drop-down button shows every remembered
// text whole. Both lists are sorted, as the box's list always is.

#include <QComboBox>
#include <QStringList>

class QAbstractItemView;
class QCompleter;
class QStringListModel;

namespace lumvane {

class CComboBox2 : public QComboBox {
  Q_OBJECT

 public:
  // Marks where the part of a remembered text that is never suggested begins.
  static constexpr char16_t HideMark[] = u"cwd?!akwn";

  explicit CComboBox2(QWidget* parent = nullptr);

  void AddCandidate(const QString& text) { Candidates_.append(text); }
  void SetCandidates(const QStringList& texts) { Candidates_ = texts; }
  QStringList Candidates() const { return Candidates_; }
  // Suggestions keep the remembered texts' own letter case instead of
  // lower-casing them (for folder paths, whose case matters here).
  void SetKeepCase(bool keep) { keepCase_ = keep; }

  // What typing `typed` suggests, sorted.
  QStringList Suggestions(const QString& typed) const;
  // The list shown while typing, and whether it shows now.
  QStringList ShownSuggestions() const;
  bool SuggestionsVisible() const;
  // The list of suggestions, which has the keyboard while it shows.
  QAbstractItemView* SuggestionList() const;

  void showPopup() override;
  void hidePopup() override;

 Q_SIGNALS:
  // The user changed the text by typing.
  void editChanged(const QString& text);
  // The user chose a suggestion or an item of the list; the edit field
  // already holds it.
  void suggestionChosen(const QString& text);

 private:
  void OnTextEdited(const QString& typed);
  void OnSuggestionActivated(const QString& text);
  // Replaces the list's items, keeping what the edit field holds.
  void ReplaceItems(const QStringList& items);

  QStringList Candidates_;
  bool keepCase_ = false;
  QCompleter* suggestions_;
  QStringListModel* suggestionModel_;
};

}  // namespace lumvane
