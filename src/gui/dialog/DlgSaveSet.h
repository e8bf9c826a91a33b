#pragma once
// "文件名设置": the naming rule of the current site.

#include <QDialog>

#include "settings/SaveRule.h"

namespace lumvane {

class CDlgSaveSet : public QDialog {
  Q_OBJECT

 public:
  CDlgSaveSet(const SaveRule& rule, QWidget* parent);
  // Valid after exec() returned Accepted.
  SaveRule Rule() const { return rule_; }

 private:
  SaveRule rule_;
};

}  // namespace lumvane
