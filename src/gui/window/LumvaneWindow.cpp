/*
 * Builds the main window from a table of control specifications. Each entry becomes a widget that
 * is placed by dialog units, named for accessibility and bound to the port by its id; afterwards
 * the whole layout is widened so the album table's columns fit. OnInitDialog fills the address and
 * save-path boxes, loads settings, may show a splash and starts the start-up job; OnStartupDone
 * then shows the window. Closing runs Shutdown once, which stops the new-count column, the model's
 * jobs and the start-up job, and then emits closed with the code that EndProgram stored.
 */
#include "window/LumvaneWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "app/SourceRecognition.h"
#include "catalogue/AlbumTableRows.h"
#include "desktop/AppIcon.h"
#include "dialog/DlgFind.h"
#include "grid/GridWidget.h"
#include "port/QtDialogPort.h"
#include "settings/SettingsBlock.h"
#include "settings/SiteKind.h"
#include "splash/SplashScreenEx.h"
#include "widgets/ComboBox2.h"
#include "window/DialogUnits.h"
#include "window/NewCountColumn.h"
#include "window/StartupInput.h"
#include "window/StartupSplash.h"

namespace lumvane {
namespace {

// Kind selects the widget MakeControl creates: List is a plain combo box and Combo2 the suggesting
// one.
enum class Kind { List, Combo2, DefaultButton, Button, Label, Group, Table, Check, Link };
// How a control follows when the window is wider than the template.
enum class Anchor { Left, Stretch, Right };

struct ControlSpec {
  int id;  // 0: a label without an id
  const char* name;
  Kind kind;
  const char16_t* text;
  QRect units;                     // in dialog units
  const char16_t* accessibleName;  // when the text does not name it
  Anchor anchor;
};

// The template's controls, in its order (which is also the Tab order).
const ControlSpec kControls[] = {
    {IDC_SOURCE, "IDC_SOURCE", Kind::List, u"", {7, 7, 62, 14}, u"来源", Anchor::Left},
    {IDC_QQ_KIND, "IDC_QQ_KIND", Kind::List, u"", {72, 7, 62, 14}, u"QQ相册类别", Anchor::Left},
    {IDC_ADDRESS, "IDC_ADDRESS", Kind::Combo2, u"", {137, 7, 225, 14}, u"地址或用户ID", Anchor::Stretch},
    {IDC_GET_ALBUMS, "IDC_GET_ALBUMS", Kind::DefaultButton, u"获取相册", {366, 6, 48, 16}, nullptr, Anchor::Right},
    {IDC_DOWNLOAD, "IDC_DOWNLOAD", Kind::Button, u"下载", {418, 6, 46, 16}, nullptr, Anchor::Right},
    {0, "IDC_SAVE_PATH_LABEL", Kind::Label, u"保存路径:", {7, 28, 40, 10}, nullptr, Anchor::Left},
    {IDC_SAVE_PATH, "IDC_SAVE_PATH", Kind::Combo2, u"", {48, 26, 314, 14}, u"保存路径", Anchor::Stretch},
    {IDC_CHOOSE_FOLDER, "IDC_CHOOSE_FOLDER", Kind::Button, u"设置", {366, 25, 48, 16}, u"设置保存路径", Anchor::Right},
    {IDC_OPEN_FOLDER, "IDC_OPEN_FOLDER", Kind::Button, u"打开", {418, 25, 46, 16}, u"打开保存路径", Anchor::Right},
    {IDC_ALBUM_GROUP, "IDC_ALBUM_GROUP", Kind::Group, u"相册列表", {7, 45, 457, 212}, nullptr, Anchor::Stretch},
    {IDC_ALBUM_TABLE, "IDC_ALBUM_TABLE", Kind::Table, u"", {12, 57, 447, 181}, u"相册列表", Anchor::Stretch},
    {IDC_SELECT_ALL, "IDC_SELECT_ALL", Kind::Check, u"全选", {14, 241, 36, 12}, nullptr, Anchor::Left},
    {IDC_PREVIEW, "IDC_PREVIEW", Kind::Check, u"预览图", {56, 241, 46, 12}, nullptr, Anchor::Left},
    {IDC_FIND_LINK, "IDC_FIND_LINK", Kind::Link, u"<a>查找</a>", {382, 242, 24, 10}, u"查找", Anchor::Right},
    {IDC_FILTER_LINK, "IDC_FILTER_LINK", Kind::Link, u"<a>筛选</a>", {408, 242, 24, 10}, u"筛选", Anchor::Right},
    {IDC_EXPORT_LINK, "IDC_EXPORT_LINK", Kind::Link, u"<a>导出</a>", {434, 242, 24, 10}, u"导出", Anchor::Right},
    {IDC_PRAISE_LINK1, "IDC_PRAISE_LINK1", Kind::Link, u"<a>好评</a>", {300, 242, 24, 10}, u"好评", Anchor::Right},
    {IDC_PRAISE_LINK2, "IDC_PRAISE_LINK2", Kind::Link, u"<a>好评</a>", {326, 242, 24, 10}, u"好评", Anchor::Right},
    {IDC_PRAISE_LINK3, "IDC_PRAISE_LINK3", Kind::Link, u"<a>好评</a>", {352, 242, 24, 10}, u"好评", Anchor::Right},
    {IDC_STATUS1, "IDC_STATUS1", Kind::Label, u"", {7, 274, 457, 10}, u"状态", Anchor::Stretch},
    {IDC_STATUS2, "IDC_STATUS2", Kind::Label, u"", {7, 286, 457, 10}, u"进度", Anchor::Stretch},
    {IDC_NOTICE, "IDC_NOTICE", Kind::Label, u"", {7, 261, 457, 10}, u"提示", Anchor::Stretch},
    {IDC_BOTTOM_STATUS, "IDC_BOTTOM_STATUS", Kind::Label, u"", {7, 305, 300, 10}, u"服务器信息", Anchor::Left},
    {IDC_UPDATE_LINK,
     "IDC_UPDATE_LINK",
     Kind::Link,
     u"<a>程序有更新</a>",
     {310, 305, 60, 10},
     u"程序有更新",
     Anchor::Left},
    {IDC_MAKER_LINK,
     "IDC_MAKER_LINK",
     Kind::Link,
     u"<a>Lumvane 主页</a>",
     {380, 305, 84, 10},
     u"Lumvane 主页",
     Anchor::Right},
};

// The notice over the status lines: how the program is used.
constexpr char16_t kNoticeText[] = u"粘贴人人网主页、相册或小站的地址，点“获取相册”，选中要下载的相册，再点“下载”。";
// Gap between the QQ sub-kind list and the address box beside it.
constexpr int kAddressGap = 3;

// Returns a new widget parented to `parent`, so Qt deletes it together with the parent. Table
// wraps the port's grid object. Label and Link share QLabel: links get rich text, link interaction
// by mouse and keyboard, and Tab focus so the keyboard can reach them, while plain labels take no
// interaction. The final nullptr is reached only for a Kind outside the enum.
QWidget* MakeControl(const ControlSpec& spec, QWidget* parent, CMyGridCtrl& table) {
  const QString text = QString::fromUtf16(spec.text);
  switch (spec.kind) {
    case Kind::List:
      return new QComboBox(parent);
    case Kind::Combo2:
      return new CComboBox2(parent);
    case Kind::DefaultButton:
    case Kind::Button: {
      auto* button = new QPushButton(text, parent);
      button->setDefault(spec.kind == Kind::DefaultButton);
      return button;
    }
    case Kind::Check:
      return new QCheckBox(text, parent);
    case Kind::Group:
      return new QGroupBox(text, parent);
    case Kind::Table:
      return new GridWidget(table, parent);
    case Kind::Label:
    case Kind::Link: {
      auto* label = new QLabel(parent);
      const bool link = spec.kind == Kind::Link;
      label->setTextFormat(link ? Qt::RichText : Qt::PlainText);
      label->setTextInteractionFlags(link ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                          : Qt::NoTextInteraction);
      if (link) label->setFocusPolicy(Qt::TabFocus);
      label->setText(text);
      return label;
    }
  }
  return nullptr;
}

// Width the table needs to show every column of the list view and a
// vertical scroll bar.
int ListViewWidth(GridWidget& table) {
  const CGridCtrl& grid = table.Grid();
  int width = 0;
  for (int col = 0; col < grid.GetColumnCount(); ++col) width += grid.GetColumnWidth(col);
  // Adds the vertical scroll bar's width and the frame on both sides to the summed column widths.
  return width + table.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * table.frameWidth();
}

}  // namespace

// Top-level window with a title, system menu, minimise and close buttons; no maximise hint is
// given.
CLumvaneWindow::CLumvaneWindow(CLumvaneDlg& dlg, DownloadContext& download, QtDialogPort& port)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      dlg_(dlg),
      download_(download),
      port_(port) {
  setObjectName(QStringLiteral("CLumvaneWindow"));
  setWindowTitle(CLumvaneDlg::ProductName());
  setWindowIcon(LumvaneIcon());
  setAcceptDrops(true);
  newCounts_ = new NewCountColumn(dlg_, port_, this);
  // ConnectHandlers looks controls up through the port by id, so BuildControls has to bind them
  // first.
  BuildControls();
  BuildMenu();
  ConnectHandlers();
  port_.SetOwnerWindow(this);
}

// Destruction also runs Shutdown, which returns at once if closeEvent has already run it.
CLumvaneWindow::~CLumvaneWindow() { Shutdown(); }

void CLumvaneWindow::BuildControls() {
  menuBar_ = new QMenuBar(this);
  client_ = new QWidget(this);
  // The template's 471×323 units give 707×525 pixels (706.5 and 524.875 rounded). The width may
  // grow below by `extra`.
  client_->setFixedSize(DialogUnitsToPixels(QSize(kDialogWidthUnits, kDialogHeightUnits)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(client_);
  // With SetFixedSize the window takes exactly the menu bar's and client's size and cannot be
  // resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QLabel* savePathLabel = nullptr;
  QList<std::pair<QWidget*, Anchor>> anchored;
  for (const ControlSpec& spec : kControls) {
    QWidget* widget = MakeControl(spec, client_, port_.Table());
    widget->setObjectName(QString::fromLatin1(spec.name));
    const QString text = QString::fromUtf16(spec.text);
    widget->setAccessibleName(spec.accessibleName != nullptr ? QString::fromUtf16(spec.accessibleName) : text);
    // Every control is placed from the template first; the anchoring pass below then widens or
    // shifts it by one shared amount.
    PlaceControl(widget, spec.units);
    anchored.append({widget, spec.anchor});
    // The label without an id is not bound to the port; it is kept only to become the save-path
    // box's buddy.
    if (spec.id == 0) {
      savePathLabel = qobject_cast<QLabel*>(widget);
      continue;
    }
    port_.BindControl(spec.id, widget);
  }
  // The template is narrower at 1.5 pixels a unit than the list view's
  // columns: the window grows so that all four show whole.
  grid_ = qobject_cast<GridWidget*>(port_.Control(IDC_ALBUM_TABLE));
  grid_->SetImageList(&port_.Pictures());
  // The grid is reset before its width is measured below, so the columns summed are the ones it
  // has after the reset.
  ResetAlbumTable(dlg_);
  // Never negative, so columns that fit leave the layout alone. Example: if the columns need 720
  // pixels and the table is 671 pixels wide (447 units), extra is 49. Stretch controls then widen
  // by 49, Right controls move 49 to the right, and the client grows by 49.
  const int extra = std::max(0, ListViewWidth(*grid_) - grid_->width());
  for (const auto& [widget, anchor] : anchored) {
    QRect rect = widget->geometry();
    if (anchor == Anchor::Stretch) rect.setRight(rect.right() + extra);
    if (anchor == Anchor::Right) rect.translate(extra, 0);
    widget->setGeometry(rect);
  }
  // The client grows by the same amount, and the fixed-size layout makes the window follow it.
  client_->setFixedSize(client_->width() + extra, client_->height());
  address_ = qobject_cast<CComboBox2*>(port_.Control(IDC_ADDRESS));
  savePath_ = qobject_cast<CComboBox2*>(port_.Control(IDC_SAVE_PATH));
  savePathLabel->setBuddy(savePath_);
  // Folder paths are case-sensitive here: a suggestion keeps its case.
  savePath_->SetKeepCase(true);
  // Drops land on the window, whichever control is under them.
  for (CComboBox2* box : {address_, savePath_}) {
    box->lineEdit()->setAcceptDrops(false);
    // The editor takes the focus, so a screen reader names it.
    box->lineEdit()->setAccessibleName(box->accessibleName());
  }
  // The group box lies under the controls inside its frame.
  port_.Control(IDC_ALBUM_GROUP)->lower();

  // Right alignment keeps the maker link's text against its right edge, which moves with
  // Anchor::Right.
  qobject_cast<QLabel*>(port_.Control(IDC_MAKER_LINK))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  port_.SetControlText(IDC_NOTICE, QString::fromUtf16(kNoticeText));
  port_.EnableControl(IDC_DOWNLOAD, false);
  for (int id : {IDC_PRAISE_LINK1, IDC_PRAISE_LINK2, IDC_PRAISE_LINK3, IDC_UPDATE_LINK}) port_.ShowControl(id, false);
}

// Moves only the address box's left edge; its right edge stays. Beside the QQ sub-kind list the
// box starts kAddressGap pixels past that list; otherwise it takes the list's place. Example: the
// list at {72,7,62,14} spans pixels 108..200, so the box starts at 204 beside it and at 108
// otherwise.
void CLumvaneWindow::PlaceAddressBox(bool besideQqKind) {
  const QRect qqKind = port_.Control(IDC_QQ_KIND)->geometry();
  QRect box = address_->geometry();
  box.setLeft(besideQqKind ? qqKind.right() + 1 + kAddressGap : qqKind.left());
  address_->setGeometry(box);
}

QWidget* CLumvaneWindow::Splash() const { return splash_; }

// Defaults from the clipboard and the folders are set first, so the last saved path and the demo
// address, set later, override them.
void CLumvaneWindow::OnInitDialog(const WindowStart& start) {
  port_.SetControlText(IDC_ADDRESS, AddressFromClipboard(start.clipboardText));
  port_.SetControlText(IDC_SAVE_PATH, FirstSaveFolder(dlg_.ProgramFolder, start.tempFolder, start.documentsFolder));
  dlg_.LoadSettings();
  extras_ = LoadExtraOptions(dlg_.ProgramFolder);
  newCounts_->SetOn(extras_.newSinceLastTime);
  // The first path-history entry replaces the default folder when it is not empty.
  const QString lastPath = dlg_.Settings.HistoryEntry(SettingsBlock::PATH_HISTORY, 0);
  if (!lastPath.isEmpty()) port_.SetControlText(IDC_SAVE_PATH, lastPath);
  if (!start.demoAddress.isEmpty()) port_.SetControlText(IDC_ADDRESS, start.demoAddress);

  if (start.splash) {
    splash_ = CreateStartupSplash(this);
    // Escape on the splash ends the program with code 0 through the normal close path.
    connect(splash_, &CSplashScreenEx::escapePressed, this, [this] { EndProgram(0); });
    // The splash deletes itself once hidden; splash_ is a QPointer, so it reads null after that.
    connect(splash_, &CSplashScreenEx::hidden, splash_, &QObject::deleteLater);
    splash_->Show();
  }
  const auto body = start.startup;
  // A Start that fails is handled like an empty body.
  if (!body || !startupJob_.Start([this, body] { body(dlg_); })) {
    // Without its start-up thread the window would never show: it starts
    // with the built-in source list instead.
    port_.SetListItems(IDC_SOURCE, BuiltInSourceNames());
    port_.SetCurrentIndex(IDC_SOURCE, SITE_RENREN);
    ApplySourceSelection(dlg_);
    OnStartupDone();
  }
  // The maker link is enabled whichever start-up path was taken.
  port_.EnableControl(IDC_MAKER_LINK, true);
}

// Reached from the port's startupDone signal or directly in the fallback. It is ignored after
// Shutdown, so a late signal cannot show a closing window. StartupDone is set only after show().
void CLumvaneWindow::OnStartupDone() {
  if (shutDown_) return;
  if (splash_) splash_->Hide();
  // Cleared here so Shutdown does not hide the splash a second time.
  splash_ = nullptr;
  show();
  dlg_.StartupDone = 1;
}

// The code is stored before close() because closeEvent emits it.
void CLumvaneWindow::EndProgram(int exitCode) {
  exitCode_ = exitCode;
  close();
}

// shutDown_ is set first, so a second call and a late OnStartupDone both return early. The
// start-up job is joined only after the new-count column and the model's jobs have been told to
// stop.
void CLumvaneWindow::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  newCounts_->Stop();
  dlg_.StopJobs();
  startupJob_.Join();
  if (splash_) splash_->Hide();
  if (find_) find_->hide();
}

void CLumvaneWindow::closeEvent(QCloseEvent* event) {
  Shutdown();
  // The close is always accepted; nothing here can refuse it.
  event->accept();
  Q_EMIT closed(exitCode_);
}

// Escape closes the window as its close button does.
void CLumvaneWindow::reject() { close(); }

}  // namespace lumvane
