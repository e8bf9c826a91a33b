#pragma once
// The main window (the dialog the model CLumvaneDlg stands for): its
// controls laid out as the dialog template places them, its menu, and the
// handlers of every control, link and command. It holds no job logic: the
// handlers call the model's jobs, and jobs reach the controls through the
// QtDialogPort.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

#include "app/JobThread.h"
#include "dialog/DlgFind.h"
#include "splash/SplashScreenEx.h"

class QAction;
class QMenu;
class QMenuBar;

namespace lumvane {

class CComboBox2;
class CLumvaneDlg;
class GridWidget;
class QtDialogPort;
struct DownloadContext;

// What the window takes from around it when it sets itself up.
struct WindowStart {
  QString clipboardText;
  QString tempFolder;       // the system's temporary folder
  QString documentsFolder;  // the user's documents folder
  QString demoAddress;      // when not empty, the address box's text
  bool splash = true;
  // The start-up thread's body.
  std::function<void(CLumvaneDlg&)> startup;
};

class CLumvaneWindow : public QDialog {
  Q_OBJECT

 public:
  CLumvaneWindow(CLumvaneDlg& dlg, DownloadContext& download, QtDialogPort& port);
  ~CLumvaneWindow() override;

  // Sets the window up in the program's start-up order: address from the
  // clipboard, save folder, settings, splash, then the start-up thread; the
  // window shows when start-up is done.
  void OnInitDialog(const WindowStart& start);

  // Runs the sign-in window over `owner` at an address and returns when it
  // is closed.
  using SignInOpener = std::function<void(QWidget* owner, const QString& address)>;
  // The sign-in window for the menu's entries and the jobs' WM_OPEN_LOGIN;
  // `close` closes an open one when the window closes. Without it the
  // sign-in entries do nothing.
  void SetSignInWindow(SignInOpener open, std::function<void()> close);

  QMenuBar* MenuBar() const { return menuBar_; }
  QAction* MenuAction(int command) const { return actions_.value(command); }
  GridWidget* Grid() const { return grid_; }
  CDlgFind* FindDialog() const { return find_; }
  QWidget* Splash() const;

 Q_SIGNALS:
  // The window closed: every job has ended; the program ends with `exitCode`.
  void closed(int exitCode);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void ConnectHandlers();
  QMenu* AddPopup(const QString& title, const QList<int>& commands);
  void PlaceAddressBox(bool besideQqKind);

  // Handlers.
  void OnStartupDone();
  void OnChooseFolder();
  void OnOpenFolder();
  void OnSelectAll();
  void OnPreview();
  void OnFind();
  void OnFilter();
  void OnExport();
  void OnUpdateLink();
  void OnCommand(int command);
  void OnPopupOpening(QMenu* popup);
  void TakeDroppedPath(const QString& path);
  void EndProgram(int exitCode);
  // Stops and joins every job and the start-up thread; once.
  void Shutdown();

  CLumvaneDlg& dlg_;
  DownloadContext& download_;
  QtDialogPort& port_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  CComboBox2* address_ = nullptr;
  CComboBox2* savePath_ = nullptr;
  GridWidget* grid_ = nullptr;
  QHash<int, QAction*> actions_;
  SignInOpener openSignIn_;
  QPointer<CDlgFind> find_;
  QPointer<CSplashScreenEx> splash_;
  JobThread startupJob_;
  bool shutDown_ = false;
  int exitCode_ = 0;
};

}  // namespace lumvane
