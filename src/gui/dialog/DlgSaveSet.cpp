/*
 * Builds the save settings dialog for a SaveRule: prefix, suffix and replace edits for file names,
 * a prefix and suffix for the album folder, and two radio groups that choose where names and
 * folders come from. Edits, radio buttons and the help link are entered in controls_ under their
 * ids. Each radio button's id in its QButtonGroup is its position, and that position is the value
 * stored in the rule. OK reads the rule back, cutting each text to SaveRule::kRuleTextMax, and
 * accepts only when both groups have a choice.
 */
#include "dialog/DlgSaveSet.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialog/DialogFrame.h"
#include "dialog/NoticeBox.h"
#include "text/TextCut.h"

namespace lumvane {
namespace {

// The sample file name that the help text uses in its worked examples.
constexpr char16_t kExampleName[] = u"photo_0001";

// A label whose buddy is `buddy`, so its mnemonic focuses that edit, placed in the given cell of
// `form`.
QLabel* AddLabel(QGridLayout* form, const QString& text, QWidget* buddy, int row, int column) {
  auto* label = new QLabel(text, form->parentWidget());
  label->setBuddy(buddy);
  form->addWidget(label, row, column);
  return label;
}

}  // namespace

// Built around kExampleName: an empty prefix with suffix _com turns photo_0001.jpg into
// photo_0001_com.jpg, and prefix www_ gives www_photo_0001_com.jpg. It then lists the ?-escape
// codes.
QString CDlgSaveSet::NamingHelpText() {
  const QString example = QString::fromUtf16(kExampleName);
  return u"设置前后缀，可以在图片本来的文件名前后加上指定的字符\n"
         u"如：图片本来的文件名为：" +
         example + u".jpg，如果前缀为空，后缀为_com\n" + u"则最后图片名将变为" + example + u"_com.jpg\n" +
         u"如果前缀为www_，后缀为_com\n" + u"则最后图片名将变为www_" + example + u"_com.jpg\n" +
         u"相册名那里前后缀一样\n同时，支持转义字符，当前后缀中含有转义字符时，程序会将转义字符转换为转义字符所表示的字"
         u"符串\n" +
         u"转义字符如下（问号为英文的问号，相册名的转义字符只支持?1,?3,?9）：\n" +
         u"?1:相册名称\n?2:图片在相册中的序号\n?3:相册在列表中的序号(格式为：1,2,3...)\n?4:未定义\n?5:未定义\n"
         u"?6:选中的相册数\n?7:总共的相册数(选中的+未选中的)\n?9:相册在列表中的序号(格式为：0001,0002,0003...)";
}

// Adds a row of radio buttons spanning all four columns. Their group ids run 0, 1, 2 in the order
// given, so for names 描述 is 0, 序号 1 and 网址 2; the control ids become object names and controls_
// keys.
QButtonGroup* CDlgSaveSet::AddChoices(QGridLayout* form, int row,
                                      std::initializer_list<std::pair<int, const char16_t*>> choices) {
  auto* group = new QButtonGroup(this);
  auto* line = new QHBoxLayout;
  int index = 0;
  for (const auto& [id, text] : choices) {
    auto* button = new QRadioButton(QString::fromUtf16(text), form->parentWidget());
    button->setObjectName(QString::number(id));
    group->addButton(button, index++);
    controls_.insert(id, button);
    line->addWidget(button);
  }
  line->addStretch();
  form->addLayout(line, row, 0, 1, 4);
  return group;
}

QLineEdit* CDlgSaveSet::AddEdit(int id, const QString& text) {
  // The stored text passes through CutWhole with kRuleTextMax, the same limit setMaxLength puts on
  // typing.
  auto* edit = new QLineEdit(CutWhole(text, SaveRule::kRuleTextMax).toString(), this);
  edit->setObjectName(QString::number(id));
  edit->setMaxLength(SaveRule::kRuleTextMax);
  edit->setMinimumWidth(96);
  controls_.insert(id, edit);
  return edit;
}

CDlgSaveSet::CDlgSaveSet(const SaveRule& rule, QWidget* parent) : QDialog(parent), rule_(rule) {
  setObjectName(QStringLiteral("CDlgSaveSet"));
  setWindowTitle(QStringLiteral("设置"));

  auto* nameGroup = new QGroupBox(QStringLiteral("文件名"), this);
  auto* nameForm = new QGridLayout(nameGroup);
  QLineEdit* prefix = AddEdit(IDC_PREFIX, rule.prefix);
  QLineEdit* suffix = AddEdit(IDC_SUFFIX, rule.suffix);
  AddLabel(nameForm, QStringLiteral("前缀"), prefix, 0, 0);
  nameForm->addWidget(prefix, 0, 1);
  AddLabel(nameForm, QStringLiteral("后缀"), suffix, 0, 2);
  nameForm->addWidget(suffix, 0, 3);

  nameSource_ = AddChoices(
      nameForm, 1, {{IDC_NAME_DESCRIPTION, u"描述"}, {IDC_NAME_SEQUENCE, u"序号"}, {IDC_NAME_ADDRESS, u"网址"}});

  QLineEdit* replaceFrom = AddEdit(IDC_REPLACE_FROM, rule.replaceFrom);
  QLineEdit* replaceTo = AddEdit(IDC_REPLACE_TO, rule.replaceTo);
  // The left edit has no label of its own: it is the text to be replaced.
  replaceFrom->setAccessibleName(QStringLiteral("被替换的文字"));
  // The replace row leaves column 0 empty; replaceFrom starts in column 1, under the prefix edit.
  nameForm->addWidget(replaceFrom, 2, 1);
  AddLabel(nameForm, QStringLiteral("替换为"), replaceTo, 2, 2);
  nameForm->addWidget(replaceTo, 2, 3);

  auto* folderGroup = new QGroupBox(QStringLiteral("相册路径(相册名)"), this);
  auto* folderForm = new QGridLayout(folderGroup);
  QLineEdit* folderPrefix = AddEdit(IDC_FOLDER_PREFIX, rule.folderPrefix);
  QLineEdit* folderSuffix = AddEdit(IDC_FOLDER_SUFFIX, rule.folderSuffix);
  AddLabel(folderForm, QStringLiteral("前缀"), folderPrefix, 0, 0);
  folderForm->addWidget(folderPrefix, 0, 1);
  AddLabel(folderForm, QStringLiteral("后缀"), folderSuffix, 0, 2);
  folderForm->addWidget(folderSuffix, 0, 3);
  folderSource_ = AddChoices(folderForm, 1, {{IDC_FOLDER_ALBUM, u"相册名"}, {IDC_FOLDER_NONE, u"无"}});

  // Checks the stored source. A value with no matching button leaves its group unchecked, which
  // OnOk then refuses.
  if (QAbstractButton* button = nameSource_->button(rule.nameSource)) button->setChecked(true);
  if (QAbstractButton* button = folderSource_->button(rule.folderSource)) button->setChecked(true);

  // The link target itself is never followed: activating the link by mouse or keyboard shows
  // NamingHelpText in a notice.
  auto* help = new QLabel(QStringLiteral("<a href=\"#\">前后缀说明</a>"), this);
  help->setObjectName(QString::number(IDC_NAMING_HELP));
  help->setAccessibleName(QStringLiteral("前后缀说明"));
  help->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  help->setFocusPolicy(Qt::TabFocus);
  controls_.insert(IDC_NAMING_HELP, help);
  connect(help, &QLabel::linkActivated, this,
          [this] { ShowNotice(this, windowTitle(), NamingHelpText(), QMessageBox::Information); });

  QPushButton* ok = MakeOkButton(this, IDC_OK, QStringLiteral("确 定"), controls_);
  connect(ok, &QPushButton::clicked, this, &CDlgSaveSet::OnOk);
  // The help link takes the left of the bottom row and OK the right.
  FrameDialog(this, {nameGroup, folderGroup}, help, ok);
}

void CDlgSaveSet::OnOk() {
  // checkedId is -1 when no button in the group is checked.
  const int name = nameSource_->checkedId();
  const int folder = folderSource_->checkedId();
  // A group with nothing chosen (a stored value out of range) would store
  // a source no namer knows.
  if (name < 0 || folder < 0) {
    ShowNotice(this, windowTitle(), QStringLiteral("参数错误"), QMessageBox::Warning);
    return;
  }
  // Reads an edit by id from controls_ and cuts its text to kRuleTextMax again before it is
  // stored.
  const auto text = [this](int id) {
    return CutWhole(static_cast<QLineEdit*>(controls_.value(id))->text(), SaveRule::kRuleTextMax).toString();
  };
  rule_.prefix = text(IDC_PREFIX);
  rule_.suffix = text(IDC_SUFFIX);
  rule_.replaceFrom = text(IDC_REPLACE_FROM);
  rule_.replaceTo = text(IDC_REPLACE_TO);
  rule_.folderPrefix = text(IDC_FOLDER_PREFIX);
  rule_.folderSuffix = text(IDC_FOLDER_SUFFIX);
  // Both ids were checked to be non-negative and are at most 2 here, so the narrowing to quint8
  // keeps them.
  rule_.nameSource = static_cast<quint8>(name);
  rule_.folderSource = static_cast<quint8>(folder);
  // rule_ is written only after both checks pass, so a refused OK leaves it unchanged.
  accept();
}

}  // namespace lumvane
