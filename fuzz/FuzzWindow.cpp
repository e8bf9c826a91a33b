#include "FuzzWindow.h"

#include <QDir>

#include "FuzzPages.h"
#include "catalogue/AlbumTableRows.h"

namespace lumvane {
namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString ProgramFolder() { return Folder().path() + u"/program/"; }

// The pages of the input being run.
QList<QByteArray>& Pages() {
  static QList<QByteArray> pages;
  return pages;
}

}  // namespace

MessageAnswer FuzzPort::ShowMessageBox(const QString&, const QString&, MessageButtons buttons) {
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return sayYes ? MessageAnswer::Yes : MessageAnswer::No;
}

AppContext& FuzzWindow::Context() {
  static AppContext* context = [] {
    QDir().mkpath(ProgramFolder());
    AppContextOptions options;
    options.programFolder = ProgramFolder();
    auto* made = new AppContext(options);  // lives as long as the process: the fuzzer never returns
    // Every fetcher starts at the input's first page.
    made->fetchers = [] { return std::make_unique<FuzzPages>(Pages()); };
    return made;
  }();
  return *context;
}

QString FuzzWindow::SaveRoot() { return Folder().path() + u"/save/"; }

FuzzWindow::FuzzWindow(QList<QByteArray> pages, bool sayYes) {
  Pages() = std::move(pages);
  port_.sayYes = sayYes;
  dlg_ = std::make_unique<CLumvaneDlg>(Context(), port_, ProgramFolder());
  dlg_->LoadSettings();
  ResetAlbumTable(*dlg_);
  dlg_->StartupDone = 1;
  QDir(SaveRoot()).removeRecursively();
  QDir().mkpath(SaveRoot());
}

FuzzWindow::~FuzzWindow() { dlg_.reset(); }

}  // namespace lumvane
