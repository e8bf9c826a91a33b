#include "cli/ConsolePort.h"

#include <chrono>
#include <cstdio>

#include "app/ControlIds.h"

namespace lumvane {
namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(250);
constexpr char kClearLine[] = "\r\033[K";

}  // namespace

ConsolePort::ConsolePort(bool answerYes, Mode mode) : answerYes_(answerYes), mode_(mode), err_(stderr), out_(stdout) {}

ConsolePort::~ConsolePort() { EndProgress(); }

void ConsolePort::PrintError(const QString& line) {
  std::lock_guard lock(printMutex_);
  PrintLineLocked(line);
}

void ConsolePort::PrintLineLocked(const QString& line) {
  ClearLineLocked();
  err_ << line << '\n';
  err_.flush();
  if (progress_) RedrawLocked();
}

void ConsolePort::ClearLineLocked() {
  if (!lineShown_) return;
  err_ << kClearLine;
  lineShown_ = false;
}

void ConsolePort::RedrawLocked() {
  err_ << kClearLine << (progress_ ? progress_(status_) : status_);
  err_.flush();
  lineShown_ = true;
}

void ConsolePort::OnTextChanged(int id, const QString& text) {
  if ((id != IDC_STATUS1 && id != IDC_STATUS2) || text.isEmpty() || mode_ == Mode::Quiet) return;
  std::lock_guard lock(printMutex_);
  if (mode_ == Mode::Lines) {
    PrintLineLocked(text);
    return;
  }
  status_ = text;
  RedrawLocked();
}

void ConsolePort::BeginProgress(std::function<QString(const QString&)> progress) {
  if (mode_ != Mode::Terminal) return;
  StopTicker();
  std::lock_guard lock(printMutex_);
  progress_ = std::move(progress);
  tickerStop_ = false;
  ticker_ = std::thread([this] {
    std::unique_lock lock(printMutex_);
    while (!tick_.wait_for(lock, kRedrawEvery, [this] { return tickerStop_; })) RedrawLocked();
  });
}

void ConsolePort::StopTicker() {
  {
    std::lock_guard lock(printMutex_);
    tickerStop_ = true;
  }
  tick_.notify_all();
  if (ticker_.joinable()) ticker_.join();
}

void ConsolePort::EndProgress() {
  if (mode_ != Mode::Terminal) return;
  StopTicker();
  std::lock_guard lock(printMutex_);
  progress_ = nullptr;
  if (!lineShown_) return;
  ClearLineLocked();
  err_ << status_ << '\n';
  err_.flush();
}

MessageAnswer ConsolePort::ShowMessageBox(const QString& text, const QString& /*caption*/, MessageButtons buttons) {
  // A message of several lines stays one line on the console.
  QString line = text;
  line.replace(u'\n', u' ');
  if (buttons == MessageButtons::YesNo) {
    if (mode_ != Mode::Quiet) PrintError(line + (answerYes_ ? QStringLiteral(" [yes]") : QStringLiteral(" [no]")));
    return answerYes_ ? MessageAnswer::Yes : MessageAnswer::No;
  }
  PrintError(line);
  return MessageAnswer::Ok;
}

void ConsolePort::OpenInShell(const QString& target) {
  std::lock_guard lock(printMutex_);
  out_ << target << '\n';
  out_.flush();
}

void ConsolePort::ShowLogin(const QString& address) { PrintError(QStringLiteral("需要登录: ") + address); }

}  // namespace lumvane
