/*
 * Builds and owns the program's objects in dependency order. An optional sample site comes first,
 * and its host mappings join the context's connect-to list; then come the context, the dialog
 * port, the model, its download context and finally the window. InitInstance gathers the clipboard
 * text and the standard folders and hands them to the window. Run ties the window's closed signal
 * to the end of the event loop.
 */
#include "window/LumvaneApp.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/LumvaneDlg.h"
#include "app/StartupThread.h"
#include "context/AppContext.h"
#include "download/DownloadContext.h"
#include "port/QtDialogPort.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleHosts.h"
#include "samplesite/SampleSite.h"
#include "window/LumvaneWindow.h"
#include "window/StartupInput.h"

namespace lumvane {
namespace {

AppContextOptions ContextOptions(const AppOptions& options, const QString& programFolder,
                                 const QStringList& demoHosts) {
  AppContextOptions context;
  context.programFolder = programFolder;
  context.sitesFile = options.sitesFile;
  // Demo mappings go after the user's own --connect-to entries.
  context.connectTo = options.connectTo + demoHosts;
  context.cookieFile = options.cookieFile;
  return context;
}

}  // namespace

CLumvaneApp::CLumvaneApp(AppOptions options)
    : options_(std::move(options)),
      programFolder_(options_.programFolder.isEmpty() ? ProgramFolderFor(options_.fromDesktop)
                                                      : options_.programFolder) {
  QStringList demoHosts;
  if (options_.demo) {
    demo_ = std::make_unique<SampleSite>(BuildSampleSiteContent());
    demoStarted_ = demo_->Start();
    // If the site fails to start, no mappings are added, and InitInstance later returns false.
    if (demoStarted_) demoHosts = demo_->ConnectToMappings();
  }
  context_ = std::make_unique<AppContext>(ContextOptions(options_, programFolder_, demoHosts));
  // The demo asks the sample site for its start-up configuration too.
  QString& endpoint = context_->sites.configEndpoints[0];
  // Only an empty first endpoint is filled, so a configured endpoint is kept.
  if (demoStarted_ && endpoint.isEmpty()) endpoint = HostUrl(kConfigHost, QStringLiteral("/config"));
  port_ = std::make_unique<QtDialogPort>();
  dlg_ = std::make_unique<CLumvaneDlg>(*context_, *port_, programFolder_);
  // Brace-initialised in place: the job state's atomics cannot be moved.
  download_.reset(new DownloadContext{*dlg_, context_->batch, context_->Engine(), {}});  // NOLINT(modernize-make-unique)
  window_ = std::make_unique<CLumvaneWindow>(*dlg_, *download_, *port_);
}

CLumvaneApp::~CLumvaneApp() = default;

bool CLumvaneApp::InitInstance() {
  // A demo whose site did not start stops here, before the window is touched.
  if (options_.demo && !demoStarted_) return false;
  WindowStart start;
  start.clipboardText = QGuiApplication::clipboard()->text();
  start.tempFolder = QDir::tempPath();
  start.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // value(0) gives an empty string when the site lists no owner addresses, and the window then
  // keeps the clipboard address.
  if (demoStarted_) start.demoAddress = demo_->OwnerAddresses().value(0);
  start.splash = options_.splash;
  // When the options carry no start-up body, the program's own StartupThread is used.
  start.startup = options_.startup ? options_.startup : [](CLumvaneDlg& dlg) { StartupThread(dlg); };
  window_->OnInitDialog(start);
  return true;
}

void CLumvaneApp::SetSignInWindow(std::function<void(QWidget*, const QString&)> open, std::function<void()> close) {
  window_->SetSignInWindow(std::move(open), std::move(close));
}

int CLumvaneApp::Run() {
  // The window's closed signal carries the exit code, and exit() makes exec() return it.
  QObject::connect(window_.get(), &CLumvaneWindow::closed, QCoreApplication::instance(),
                   [](int exitCode) { QCoreApplication::exit(exitCode); });
  return QCoreApplication::exec();
}

}  // namespace lumvane
