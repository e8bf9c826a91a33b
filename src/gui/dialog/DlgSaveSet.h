#pragma once
// "文件名设置": the naming rule of the current site kind: prefix and
// suffix of picture and folder names, the picture name's source, a text
// replacement, and the folder name's source. Every text keeps at most 38
// characters.

#include <QDialog>
#include <QHash>
#include <initializer_list>
#include <utility>

#include "settings/SaveRule.h"

class QButtonGroup;
class QGridLayout;
class QLineEdit;

namespace lumvane {

class CDlgSaveSet : public QDialog {
  Q_OBJECT

 public:
  enum ControlId : int {
    IDC_PREFIX = 1000,            // "前缀" in "文件名"
    IDC_SUFFIX = 1001,            // "后缀" in "文件名"
    IDC_FOLDER_PREFIX = 1002,     // "前缀" in "相册路径(相册名)"
    IDC_FOLDER_SUFFIX = 1003,     // "后缀" in "相册路径(相册名)"
    IDC_NAMING_HELP = 1010,       // "前后缀说明"
    IDC_NAME_DESCRIPTION = 1016,  // "描述"
    IDC_NAME_SEQUENCE = 1017,     // "序号"
    IDC_NAME_ADDRESS = 1018,      // "网址"
    IDC_FOLDER_ALBUM = 1019,      // "相册名"
    IDC_FOLDER_NONE = 1020,       // "无"
    IDC_REPLACE_FROM = 1021,
    IDC_REPLACE_TO = 1022,  // "替换为"
    IDC_OK = 1023,          // "确 定"
  };

  CDlgSaveSet(const SaveRule& rule, QWidget* parent);

  QWidget* Control(int id) const { return controls_.value(id); }
  // The edited rule (its options untouched); what was handed in unless
  // the dialog was accepted.
  SaveRule Rule() const { return rule_; }

  static QString NamingHelpText();

 private:
  QLineEdit* AddEdit(int id, const QString& text);
  // A line of radio buttons (id, text), numbered from 0 in the group it returns.
  QButtonGroup* AddChoices(QGridLayout* form, int row, std::initializer_list<std::pair<int, const char16_t*>> choices);
  void OnOk();

  SaveRule rule_;
  QHash<int, QWidget*> controls_;
  QButtonGroup* nameSource_ = nullptr;
  QButtonGroup* folderSource_ = nullptr;
};

}  // namespace lumvane
