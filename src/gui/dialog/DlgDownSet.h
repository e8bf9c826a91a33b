#pragma once
// "下载参数设置": the download parameters of the current site kind. OK
// ("确 定") checks them and keeps the dialog open with "参数错误" when the
// thread count is outside 1 to 15, the time-out below 10, or any value
// does not fit its field.

#include <QDialog>
#include <QHash>

#include "settings/SaveRule.h"

class QLineEdit;
class QPushButton;

namespace lumvane {

class CDlgDownSet : public QDialog {
  Q_OBJECT

 public:
  enum ControlId : int {
    IDC_MIN_SIZE = 1000,      // "图片最小值(K)："
    IDC_MAX_SIZE = 1001,      // "图片最大值(K)："
    IDC_THREAD_COUNT = 1002,  // "线程数(1~15)："
    IDC_TIMEOUT = 1003,       // "超时(S, >=10)："
    IDC_OK = 1023,            // "确 定"
  };

  CDlgDownSet(const DownloadParams& params, QWidget* parent);

  QWidget* Control(int id) const { return controls_.value(id); }
  // The edited parameters; what was handed in unless the dialog was
  // accepted.
  DownloadParams Params() const { return params_; }

  // The four edits' texts as parameters; false when they break a rule.
  static bool ReadParams(const QString& threads, const QString& timeout, const QString& minSize, const QString& maxSize,
                         DownloadParams& params);

 private:
  void OnOk();

  DownloadParams params_;
  QHash<int, QWidget*> controls_;
  QLineEdit* threads_ = nullptr;
  QLineEdit* timeout_ = nullptr;
  QLineEdit* minSize_ = nullptr;
  QLineEdit* maxSize_ = nullptr;
};

}  // namespace lumvane
