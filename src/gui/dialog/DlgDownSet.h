#pragma once
// "下载参数设置": the download parameters of the current site.

#include <QDialog>

#include "settings/SaveRule.h"

namespace lumvane {

class CDlgDownSet : public QDialog {
  Q_OBJECT

 public:
  CDlgDownSet(const DownloadParams& params, QWidget* parent);
  // Valid after exec() returned Accepted.
  DownloadParams Params() const { return params_; }

 private:
  DownloadParams params_;
};

}  // namespace lumvane
