#pragma once
// Commands of the main window's menu; the sign-in entries' are with their
// start addresses.

#include "app/SignInAddresses.h"

namespace lumvane {

enum MenuCommand : int {
  ID_FEEDBACK = 32772,     // "问题反馈"
  ID_CONSULT = 32773,      // "软件咨询"
  ID_SKIP_OLD = 32774,     // "不下载以前下载过的图片"
  ID_VERSION = 32775,      // "版本信息"
  ID_YUPOO_LARGE = 32776,  // "又拍相册下载大图…"
  ID_DOWN_SET = 32778,     // "下载参数设置"
  ID_SAVE_SET = 32779,     // "文件名设置"
  ID_FIX_ORDER = 32799,    // "修正图片顺序"
  ID_FIX_FORMAT = 32800,   // "修正图片格式"
  ID_LIST_ONLY = 32802,    // "只生成迅雷下载列表"
  ID_NAME_LIST = 32804,    // "生成图片原始名文件"
  ID_USAGE = 32806,        // "使用说明"
  ID_FILE_TOOLS = 32807,   // "文件处理"
  ID_TAOBAO_MAIN = 32808,  // "只下载淘宝宝贝主图"
  ID_EXPORT_FILE = 32809,  // "导出下载文件"
  ID_EXPORT_LIST = 32810,  // "导出迅雷下载列表"
  ID_IMPORT_FILE = 32811,  // "导入下载文件并开始下载"
  ID_OPEN_FOLDER = 32812,  // "下载完成后打开保存路径"
  ID_TAOBAO_DESC = 32814,  // "只下载宝贝描述里的图片"
  // Switches kept in "options.ini", beside "只生成迅雷下载列表".
  ID_ARIA2_LIST = 32830,  // "生成aria2下载列表"
  ID_NEW_COUNTS = 32831,  // "显示上次下载后的新图片数（需多读取网页）"
  ID_BACK_OFF = 32832,    // "网站要求降速时自动等待重试"
};

}  // namespace lumvane
