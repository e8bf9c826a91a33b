#include "dialog/DlgDownSet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <limits>
#include <optional>

#include "dialog/DialogFrame.h"
#include "dialog/NoticeBox.h"

namespace lumvane {
namespace {

// A signed decimal number as the edit holds it: white space around it, an
// optional sign and digits. Text that is no number reads as 0; a number
// beyond what any field holds reads as nothing.
std::optional<qint64> ReadNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return 0;
  bool ok = false;
  const qint64 value = trimmed.toLongLong(&ok);
  if (ok) return value;
  // Digits with a sign and nothing else that still fail are too large.
  static const QRegularExpression kDigits(QStringLiteral("^[+-]?[0-9]+$"));
  return kDigits.match(trimmed).hasMatch() ? std::nullopt : std::optional<qint64>(0);
}

bool InRange(std::optional<qint64> value, qint64 low, qint64 high) {
  return value.has_value() && *value >= low && *value <= high;
}

}  // namespace

bool CDlgDownSet::ReadParams(const QString& threads, const QString& timeout, const QString& minSize,
                             const QString& maxSize, DownloadParams& params) {
  constexpr qint64 kFieldMax = std::numeric_limits<quint16>::max();
  const auto threadCount = ReadNumber(threads);
  const auto timeoutSec = ReadNumber(timeout);
  const auto minSizeK = ReadNumber(minSize);
  const auto maxSizeK = ReadNumber(maxSize);
  // Checked before anything is cut to the fields' 16 bits, so that 65537
  // threads are not taken as 1 nor a size of -1 as 65535 K.
  if (!InRange(threadCount, 1, 15) || !InRange(timeoutSec, 10, kFieldMax) || !InRange(minSizeK, 0, kFieldMax) ||
      !InRange(maxSizeK, 0, kFieldMax)) {
    return false;
  }
  params.threadCount = static_cast<quint16>(*threadCount);
  params.timeoutSec = static_cast<quint16>(*timeoutSec);
  params.minSizeK = static_cast<quint16>(*minSizeK);
  params.maxSizeK = static_cast<quint16>(*maxSizeK);
  return true;
}

CDlgDownSet::CDlgDownSet(const DownloadParams& params, QWidget* parent) : QDialog(parent), params_(params) {
  setObjectName(QStringLiteral("CDlgDownSet"));
  setWindowTitle(QStringLiteral("设置"));

  auto* group = new QGroupBox(QStringLiteral("下载参数设置"), this);
  auto* form = new QGridLayout(group);
  form->setHorizontalSpacing(8);
  form->setVerticalSpacing(8);
  struct Row {
    int id;
    const char16_t* label;
    quint16 value;
    QLineEdit** edit;
  };
  const Row rows[] = {
      {IDC_THREAD_COUNT, u"线程数(1~15)：", params.threadCount, &threads_},
      {IDC_TIMEOUT, u"超时(S, >=10)：", params.timeoutSec, &timeout_},
      {IDC_MIN_SIZE, u"图片最小值(K)：", params.minSizeK, &minSize_},
      {IDC_MAX_SIZE, u"图片最大值(K)：", params.maxSizeK, &maxSize_},
  };
  int line = 0;
  for (const Row& row : rows) {
    auto* label = new QLabel(QString::fromUtf16(row.label), group);
    auto* edit = new QLineEdit(QString::number(row.value), group);
    edit->setObjectName(QString::number(row.id));
    edit->setMaxLength(11);
    edit->setMinimumWidth(90);
    label->setBuddy(edit);
    form->addWidget(label, line, 0);
    form->addWidget(edit, line, 1);
    *row.edit = edit;
    controls_.insert(row.id, edit);
    ++line;
  }

  QPushButton* ok = MakeOkButton(this, IDC_OK, QStringLiteral("确 定"), controls_);
  connect(ok, &QPushButton::clicked, this, &CDlgDownSet::OnOk);
  FrameDialog(this, {group}, nullptr, ok);
}

void CDlgDownSet::OnOk() {
  DownloadParams read = params_;
  if (!ReadParams(threads_->text(), timeout_->text(), minSize_->text(), maxSize_->text(), read)) {
    ShowNotice(this, windowTitle(), QStringLiteral("参数错误"), QMessageBox::Warning);
    return;
  }
  params_ = read;
  accept();
}

}  // namespace lumvane
