// The main window's menu and the handlers of its controls and links.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "app/SourceRecognition.h"
#include "catalogue/AlbumListJob.h"
#include "catalogue/ViewConversion.h"
#include "dialog/AboutDlg.h"
#include "dialog/AlbumFilter.h"
#include "dialog/CsvExport.h"
#include "dialog/DlgDownSet.h"
#include "dialog/DlgFind.h"
#include "dialog/DlgSaveSet.h"
#include "download/DownloadBatch.h"
#include "download/DownloadContext.h"
#include "download/DownloadEngine.h"
#include "download/DownloadJob.h"
#include "grid/GridWidget.h"
#include "port/QtDialogPort.h"
#include "settings/SettingsBlock.h"
#include "widgets/ComboBox2.h"
#include "window/DroppedFolder.h"
#include "window/LumvaneWindow.h"
#include "window/MakerAddresses.h"
#include "window/MenuIds.h"
#include "window/MenuOptions.h"
#include "window/NewCountColumn.h"

namespace lumvane {
namespace {

// Pairs a command id with its menu text; MenuText searches a table of these one by one.
struct MenuItem {
  int command;  // 0: a separator
  const char16_t* text;
};

// Only the texts live here; BuildMenu decides which popup shows a command and in what order.
constexpr MenuItem kMenuItems[] = {
    {ID_LOGIN_QQ, u"QQ空间/QQ群"},
    {ID_LOGIN_TENCENT_WEIBO, u"腾讯微博（登录时勾上下次自动登录）"},
    {ID_LOGIN_BAIDU, u"百度"},
    {ID_LOGIN_NETEASE, u"网易"},
    {ID_LOGIN_RENREN, u"人人"},
    {ID_LOGIN_YUPOO, u"又拍（下载器没弹窗提示你登录，就不要在这里登录）"},
    {ID_LOGIN_MOKO, u"美空"},
    {ID_LOGIN_SINA_WEIBO, u"新浪微博（登录时勾上下次自动登录）"},
    {ID_LOGIN_TAOBAO, u"淘宝（强烈建议用小号登录）"},
    {ID_LOGIN_56, u"56"},
    {ID_LOGIN_HUPU, u"虎扑"},
    {ID_LOGIN_CUSTOM, u"自定义登录"},
    {ID_DOWN_SET, u"下载参数设置"},
    {ID_SAVE_SET, u"文件名设置"},
    {ID_LIST_ONLY, u"只生成迅雷下载列表"},
    {ID_ARIA2_LIST, u"生成aria2下载列表"},
    {ID_NEW_COUNTS, u"显示上次下载后的新图片数（需多读取网页）"},
    {ID_BACK_OFF, u"网站要求降速时自动等待重试"},
    {ID_NAME_LIST, u"生成图片原始名文件"},
    {ID_FIX_ORDER, u"修正图片顺序"},
    {ID_FIX_FORMAT, u"修正图片格式"},
    {ID_SKIP_OLD, u"不下载以前下载过的图片"},
    {ID_OPEN_FOLDER, u"下载完成后打开保存路径"},
    {ID_TAOBAO_MAIN, u"只下载淘宝宝贝主图"},
    {ID_TAOBAO_DESC, u"只下载宝贝描述里的图片"},
    {ID_YUPOO_LARGE, u"又拍相册下载大图（不勾选为下载原图，下载原图速度更慢）"},
    {ID_IMPORT_FILE, u"导入下载文件并开始下载"},
    {ID_EXPORT_FILE, u"导出下载文件"},
    {ID_EXPORT_LIST, u"导出迅雷下载列表"},
    {ID_FILE_TOOLS, u"文件处理"},
    {ID_USAGE, u"使用说明"},
    {ID_CONSULT, u"软件咨询"},
    {ID_FEEDBACK, u"问题反馈"},
    {ID_VERSION, u"版本信息"},
};

// A command missing from the table gets an empty string, and so an action without text.
QString MenuText(int command) {
  for (const MenuItem& item : kMenuItems) {
    if (item.command == command) return QString::fromUtf16(item.text);
  }
  return {};
}

// Commands that open one of the maker's pages.
const char16_t* MakerPage(int command) {
  // A null result tells OnCommand that the command opens no page.
  switch (command) {
    case ID_FILE_TOOLS:
      return kFileToolsPage;
    case ID_USAGE:
      return kUsageGuidePage;
    case ID_CONSULT:
      return kConsultPage;
    case ID_FEEDBACK:
      return kFeedbackPage;
    default:
      return nullptr;
  }
}

}  // namespace

// Each action stores its command in data(), which OnPopupOpening reads back, and is kept in
// actions_ for MenuAction. A 0 in `commands` adds a separator. IsMenuToggle decides whether an
// action can be checked. Check and enabled states are not kept in sync; aboutToShow refreshes them
// every time the popup opens.
QMenu* CLumvaneWindow::AddPopup(const QString& title, const QList<int>& commands) {
  QMenu* popup = menuBar_->addMenu(title);
  for (int command : commands) {
    if (command == 0) {
      popup->addSeparator();
      continue;
    }
    QAction* action = popup->addAction(MenuText(command));
    action->setData(command);
    action->setCheckable(IsMenuToggle(command));
    actions_.insert(command, action);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
  }
  connect(popup, &QMenu::aboutToShow, this, [this, popup] { OnPopupOpening(popup); });
  return popup;
}

void CLumvaneWindow::BuildMenu() {
  AddPopup(QStringLiteral("<登录>"),
           {ID_LOGIN_QQ, ID_LOGIN_TENCENT_WEIBO, ID_LOGIN_BAIDU, ID_LOGIN_NETEASE, ID_LOGIN_RENREN, ID_LOGIN_YUPOO,
            ID_LOGIN_MOKO, ID_LOGIN_SINA_WEIBO, ID_LOGIN_TAOBAO, ID_LOGIN_56, ID_LOGIN_HUPU, 0, ID_LOGIN_CUSTOM});
  AddPopup(QStringLiteral("<设置>"), {ID_DOWN_SET, ID_SAVE_SET, 0, ID_LIST_ONLY, ID_ARIA2_LIST, ID_NEW_COUNTS,
                                      ID_BACK_OFF, ID_NAME_LIST, ID_FIX_ORDER, ID_FIX_FORMAT, ID_SKIP_OLD,
                                      ID_OPEN_FOLDER, 0, ID_TAOBAO_MAIN, ID_TAOBAO_DESC, ID_YUPOO_LARGE});
  // The whole import/export popup is disabled, so none of its commands can be chosen from the
  // menu.
  AddPopup(QStringLiteral("<导入/导出>"), {ID_IMPORT_FILE, ID_EXPORT_FILE, ID_EXPORT_LIST})->setEnabled(false);
  AddPopup(QStringLiteral("<辅助功能>"), {ID_FILE_TOOLS});
  // A disabled blank action sets the help popup apart from the others; its object name lets it be
  // found.
  QAction* spacer = menuBar_->addAction(QStringLiteral("      "));
  spacer->setEnabled(false);
  spacer->setObjectName(QStringLiteral("MenuSpacer"));
  AddPopup(QStringLiteral("<帮助>"), {ID_USAGE, ID_CONSULT, ID_FEEDBACK, 0, ID_VERSION});
}

void CLumvaneWindow::ConnectHandlers() {
  // Connects a button's clicked signal, looked up by control id, to a handler; `link` below does
  // the same for a label's linkActivated.
  auto clicked = [this](int id, auto handler) {
    connect(qobject_cast<QAbstractButton*>(port_.Control(id)), &QAbstractButton::clicked, this, handler);
  };
  auto link = [this](int id, auto handler) {
    connect(qobject_cast<QLabel*>(port_.Control(id)), &QLabel::linkActivated, this, handler);
  };
  // A count of new pictures reads the album list and the table; it gives
  // way before a job changes them.
  clicked(IDC_GET_ALBUMS, [this] {
    newCounts_->JobStarting();
    OnGetAlbums(dlg_);
  });
  clicked(IDC_DOWNLOAD, [this] {
    newCounts_->JobStarting();
    // The extra options are copied into the download context only when idle, so a running download
    // keeps the values it started with.
    if (dlg_.DownloadState == DOWNLOAD_IDLE) {
      download_.aria2List = extras_.aria2List;
      download_.engine.SetPoliteBackOff(extras_.politeBackOff);
    }
    OnDownload(download_);
  });
  clicked(IDC_CHOOSE_FOLDER, [this] { OnChooseFolder(); });
  clicked(IDC_OPEN_FOLDER, [this] { OnOpenFolder(); });
  clicked(IDC_SELECT_ALL, [this] { OnSelectAll(); });
  clicked(IDC_PREVIEW, [this] { OnPreview(); });
  link(IDC_FIND_LINK, [this] { OnFind(); });
  link(IDC_FILTER_LINK, [this] { OnFilter(); });
  link(IDC_EXPORT_LINK, [this] { OnExport(); });
  link(IDC_UPDATE_LINK, [this] { OnUpdateLink(); });
  link(IDC_MAKER_LINK, [this] { port_.OpenInShell(QString::fromUtf16(kMakerHomePage)); });
  // activated fires only on the user's choice, not on SetCurrentIndex, which is why the start-up
  // fallback calls ApplySourceSelection itself.
  connect(qobject_cast<QComboBox*>(port_.Control(IDC_SOURCE)), &QComboBox::activated, this,
          [this] { ApplySourceSelection(dlg_); });
  connect(address_, &CComboBox2::editChanged, this, [this] { RecogniseSource(dlg_); });
  connect(address_, &CComboBox2::suggestionChosen, this, [this](const QString& text) {
    // The chosen text is set through the port as well, then the source is recognised from it.
    port_.SetControlText(IDC_ADDRESS, text);
    RecogniseSource(dlg_);
  });
  connect(&port_, &QtDialogPort::visibilityChanged, this, [this](int id, bool visible) {
    // When the QQ sub-kind list appears, the address box moves beside it; when the list hides, the
    // box takes its place.
    if (id == IDC_QQ_KIND) PlaceAddressBox(visible);
  });
  connect(&port_, &QtDialogPort::startupDone, this, &CLumvaneWindow::OnStartupDone);
  connect(&port_, &QtDialogPort::endProgramRequested, this, &CLumvaneWindow::EndProgram);
}

void CLumvaneWindow::SetSignInWindow(SignInOpener open, std::function<void()> close) {
  openSignIn_ = std::move(open);
  // The handler reads openSignIn_ when it is called, so with no opener set a job's sign-in request
  // does nothing.
  port_.SetLoginHandler([this](const QString& address) {
    if (openSignIn_) openSignIn_(this, address);
  });
  port_.SetLoginCloser(std::move(close));
}

void CLumvaneWindow::OnChooseFolder() {
  // The chooser opens at the save path with surrounding spaces removed. A cancelled dialog or an
  // empty selection leaves the box unchanged.
  QFileDialog chooser(this, QStringLiteral("请选择文件保存目录："), port_.ControlText(IDC_SAVE_PATH).trimmed());
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly);
  chooser.setAcceptMode(QFileDialog::AcceptOpen);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  QString folder = chooser.selectedFiles().front();
  if (folder.isEmpty()) return;
  // A trailing "/" is added, giving the same form DroppedSaveFolder returns.
  if (!folder.endsWith(u'/')) folder.append(u'/');
  port_.SetControlText(IDC_SAVE_PATH, folder);
  dlg_.RememberHistory(SettingsBlock::PATH_HISTORY, IDC_SAVE_PATH, folder);
}

void CLumvaneWindow::OnOpenFolder() {
  // While the engine is busy, the running batch's folder opens rather than what the box now holds.
  if (download_.engine.Busy()) {
    port_.OpenInShell(download_.batch.folder);
    return;
  }
  const QString folder = port_.ControlText(IDC_SAVE_PATH).trimmed();
  // If the box is empty after trimming, nothing opens.
  if (!folder.isEmpty()) port_.OpenInShell(folder);
}

void CLumvaneWindow::OnSelectAll() {
  const bool all = port_.IsChecked(IDC_SELECT_ALL);
  // Checking selects every cell; unchecking clears the selection and sets the focus cell to (-1,
  // -1).
  port_.WithTable([all](CMyGridCtrl& table) {
    if (all) {
      table.SelectAllCells();
    } else {
      table.ClearSelection();
      table.SetFocusCell(-1, -1);
    }
  });
}

void CLumvaneWindow::OnPreview() {
  // Toggling the preview changes the table the way a job does, so the new-count column gives way
  // first.
  newCounts_->JobStarting();
  OnPreviewToggled(dlg_);
  // The search window finds list rows; the thumbnail view has none.
  if (dlg_.ThumbView && find_) find_->hide();
}

void CLumvaneWindow::OnFind() {
  // find_ is a QPointer: the dialog is created on first use and again if it has been deleted.
  if (!find_) find_ = new CDlgFind(this);
  find_->ShowFind(&port_.Table());
}

void CLumvaneWindow::OnFilter() {
  // The filter rebuilds the rows a running conversion is still adding.
  if (dlg_.ViewState != VIEW_IDLE) return;
  // The rows the search window found are about to go.
  if (find_) find_->hide();
  RunAlbumFilter(this, dlg_);
}

void CLumvaneWindow::OnExport() { ExportAlbumTable(this, port_.Table()); }

void CLumvaneWindow::OnUpdateLink() {
  // Field 1 of the configuration is opened only when the configuration has more than one field.
  if (dlg_.Config.FieldCount() > 1) port_.OpenInShell(dlg_.Config.GetField(1));
}

// Commands are tried in order: extra options, then the current site kind's option bits, sign-in
// entries, the maker's pages, and last the dialogs. Each branch returns, so a command is handled
// by one branch at most.
void CLumvaneWindow::OnCommand(int command) {
  const int kind = dlg_.CurrentSiteKind;
  // ExtraOptionOf gives a pointer to one bool of ExtraOptions, or null for other commands. The
  // flipped value is saved at once, and the new-count column is updated to match.
  if (bool ExtraOptions::*option = ExtraOptionOf(command)) {
    extras_.*option = !(extras_.*option);
    SaveExtraOptions(dlg_.ProgramFolder, extras_);
    newCounts_->SetOn(extras_.newSinceLastTime);
    return;
  }
  // ToggleOption returns the new bits, or nothing when the command is not an option of the current
  // site kind, which was read at the top.
  if (const std::optional<quint16> options = ToggleOption(command, dlg_.Settings.Options(kind))) {
    dlg_.Settings.SetOptions(kind, *options);
    dlg_.SaveSettings();
    return;
  }
  if (std::find(kSignInCommands.begin(), kSignInCommands.end(), command) != kSignInCommands.end()) {
    // The window's result is of no interest: the cookies are in the jar.
    if (openSignIn_) {
      // The sign-in address depends on the command, the site list, the address box's text and the
      // QQ sub-kind index.
      openSignIn_(
          this, SignInAddress(command, dlg_.Sites(), port_.ControlText(IDC_ADDRESS), port_.CurrentIndex(IDC_QQ_KIND)));
    }
    return;
  }
  if (const char16_t* page = MakerPage(command)) {
    port_.OpenInShell(QString::fromUtf16(page));
    return;
  }
  switch (command) {
    case ID_DOWN_SET: {
      CDlgDownSet dialog(dlg_.Settings.Params(kind), this);
      // Settings change and are saved only when the dialog is accepted.
      if (dialog.exec() != QDialog::Accepted) return;
      dlg_.Settings.SetParams(kind, dialog.Params());
      dlg_.SaveSettings();
      return;
    }
    case ID_SAVE_SET: {
      CDlgSaveSet dialog(dlg_.Settings.Rule(kind), this);
      if (dialog.exec() != QDialog::Accepted) return;
      dlg_.Settings.SetRule(kind, dialog.Rule());
      dlg_.SaveSettings();
      return;
    }
    case ID_VERSION:
      CAboutDlg(this).exec();
      return;
    default:
      return;  // the import and export commands do nothing
  }
}

// Runs every time a popup opens. Checks come from extras_ or from the current site kind's option
// bits, and OptionItemLook may also disable an item for that kind. Actions it gives no look for
// are left as they are.
void CLumvaneWindow::OnPopupOpening(QMenu* popup) {
  const quint16 options = dlg_.Settings.Options(dlg_.CurrentSiteKind);
  for (QAction* action : popup->actions()) {
    if (bool ExtraOptions::*option = ExtraOptionOf(action->data().toInt())) {
      action->setChecked(extras_.*option);
      continue;
    }
    const std::optional<MenuItemLook> look = OptionItemLook(action->data().toInt(), options, dlg_.CurrentSiteKind);
    if (!look) continue;
    action->setChecked(look->checked);
    action->setEnabled(look->enabled);
  }
}

void CLumvaneWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first URL is considered, and it has to be a local file; otherwise the drag is not
  // accepted.
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void CLumvaneWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Repeats dragEnterEvent's test; any URLs after the first are ignored.
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  TakeDroppedPath(urls.front().toLocalFile());
}

void CLumvaneWindow::TakeDroppedPath(const QString& path) {
  const QString folder = DroppedSaveFolder(path);
  // An empty path gives an empty folder, and nothing changes.
  if (folder.isEmpty()) return;
  port_.SetControlText(IDC_SAVE_PATH, folder);
  dlg_.RememberHistory(SettingsBlock::PATH_HISTORY, IDC_SAVE_PATH, folder);
}

}  // namespace lumvane
