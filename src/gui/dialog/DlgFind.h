#pragma once
// The album search window: a small caption-less dialog titled "相册搜索".
// As the find dialog (modeless) it walks the table's cells for a keyword,
// wrapping around at either end; as the filter dialog (modal) it only asks
// for the keyword the table is filtered by.

#include <QDialog>
#include <QHash>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lumvane {

class CMyGridCtrl;

class CDlgFind : public QDialog {
  Q_OBJECT

 public:
  enum ControlId : int {
    IDC_FIND_CLOSE = 1699,    // "×"
    IDC_FIND_KEYWORD = 1639,  // the keyword
    IDC_MATCH_CASE = 1033,    // "区分大小写"
    IDC_WHOLE_CELL = 1034,    // "全字匹配"
    IDC_FIND_PREV = 1701,     // "上一个"
    IDC_FIND_NEXT = 1006,     // "下一个", or "筛选" when filtering; the default button
  };

  explicit CDlgFind(QWidget* parent = nullptr);

  QWidget* Control(int id) const { return controls_.value(id); }

  // The find link: searches `grid` (borrowed; it must outlive the dialog
  // or be replaced first), makes its clicks exclusive while the dialog is
  // open, and shows the dialog centred on its owner.
  void ShowFind(CMyGridCtrl* grid);
  // The filter link: asks for a keyword, modally. The trimmed keyword on
  // "筛选" or Enter, nothing when cancelled.
  static std::optional<QString> AskFilter(QWidget* parent);

  bool IsFindMode() const { return findMode_; }
  // The trimmed keyword of the last filter confirmation.
  QString Keyword() const { return keyword_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SetFindMode(bool find);
  void OnNext();
  void OnPrevious();
  void Search(bool forward);
  void OnClose();

  QHash<int, QWidget*> controls_;
  QLineEdit* keywordEdit_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QCheckBox* wholeCell_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  CMyGridCtrl* grid_ = nullptr;
  bool findMode_ = true;
  QString keyword_;
  // Where a drag of the dialog by its body started, in global coordinates.
  std::optional<QPoint> dragOffset_;
};

}  // namespace lumvane
