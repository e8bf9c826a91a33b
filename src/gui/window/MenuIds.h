#pragma once
// Commands of the main window's menu.

namespace lumvane {

enum MenuCommand : int {
  ID_FEEDBACK = 32772,       // "问题反馈"
  ID_CONSULT = 32773,        // "软件咨询"
  ID_SKIP_OLD = 32774,       // "不下载以前下载过的图片"
  ID_VERSION = 32775,        // "版本信息"
  ID_YUPOO_LARGE = 32776,    // "又拍相册下载大图…"
  ID_DOWN_SET = 32778,       // "下载参数设置"
  ID_SAVE_SET = 32779,       // "文件名设置"
  ID_LOGIN_QQ = 32781,       // "QQ空间/QQ群"
  ID_LOGIN_TQQ = 32782,      // "腾讯微博…"
  ID_LOGIN_BAIDU = 32789,    // "百度"
  ID_LOGIN_NETEASE = 32790,  // "网易"
  ID_LOGIN_RENREN = 32791,   // "人人"
  ID_LOGIN_YUPOO = 32792,    // "又拍…"
  ID_LOGIN_MOKO = 32793,     // "美空"
  ID_LOGIN_SINA = 32794,     // "新浪微博…"
  ID_LOGIN_CUSTOM = 32795,   // "自定义登录"
  ID_FIX_ORDER = 32799,      // "修正图片顺序"
  ID_FIX_FORMAT = 32800,     // "修正图片格式"
  ID_LIST_ONLY = 32802,      // "只生成迅雷下载列表"
  ID_LOGIN_TAOBAO = 32803,   // "淘宝…"
  ID_NAME_LIST = 32804,      // "生成图片原始名文件"
  ID_USAGE = 32806,          // "使用说明"
  ID_FILE_TOOLS = 32807,     // "文件处理"
  ID_TAOBAO_MAIN = 32808,    // "只下载淘宝宝贝主图"
  ID_EXPORT_FILE = 32809,    // "导出下载文件"
  ID_EXPORT_LIST = 32810,    // "导出迅雷下载列表"
  ID_IMPORT_FILE = 32811,    // "导入下载文件并开始下载"
  ID_OPEN_FOLDER = 32812,    // "下载完成后打开保存路径"
  ID_LOGIN_56 = 32813,       // "56"
  ID_TAOBAO_DESC = 32814,    // "只下载宝贝描述里的图片"
  ID_LOGIN_HUPU = 32815,     // "虎扑"
};

}  // namespace lumvane
