#pragma once
// Texts the download job shows.

#include <QString>

namespace lumvane {

inline constexpr char16_t kNoSavePathMessage[] = u"请先设置保存路径";
inline constexpr char16_t kBadSavePathMessage[] = u"请检测设置的保存路径是否有误";
inline constexpr char16_t kNoAlbumChosenMessage[] = u"请先在相册列表中选中要下载的相册（点击相册所在的行）";
inline constexpr char16_t kBadSiteKindMessage[] = u"Error ListType Code.";
inline constexpr char16_t kEngineFailedMessage[] = u"Create thread:DownPicFunc failed.";
inline constexpr char16_t kJobThreadFailedMessage[] = u"无法创建下载线程，请关闭其他程序后重试";
inline constexpr char16_t kDownloadCaption[] = u"下载";
inline constexpr char16_t kStopDownloadCaption[] = u"终止下载";
inline constexpr char16_t kDownloadStartedStatus[] = u"已开始下载图片";
inline constexpr char16_t kDownloadFinishedStatus[] = u"下载完毕";
// With the number of pictures that failed: the album's last status, and the
// job's when any failed.
inline constexpr char16_t kAlbumFailuresStatus[] = u"有%1张图片下载失败";
inline constexpr char16_t kFinishedWithFailuresStatus[] = u"下载完毕，%1张图片下载失败";
// With the number of albums whose picture list could not be read to its end.
inline constexpr char16_t kFinishedWithUnreadListsStatus[] = u"下载完毕，%1个图集的图片列表未能读完";
inline constexpr char16_t kFinishedWithBothStatus[] = u"下载完毕，%1张图片下载失败，%2个图集的图片列表未能读完";
// Once per album, when the disk filled up: its other pictures are not started.
inline constexpr char16_t kNoRoomStatus[] = u"磁盘空间已满，本图集余下的图片不再下载";

// "网站要求降低速度，等待%d秒后重试……"
inline QString SlowDownStatus(int seconds) {
  return u"网站要求降低速度，等待" + QString::number(seconds) + u"秒后重试……";
}
// "正在下载第k/n个图集"
inline QString AlbumPositionStatus(int position, int count) {
  return u"正在下载第" + QString::number(position) + u'/' + QString::number(count) + u"个图集";
}
// "已获取到n张图片信息"
inline QString CollectedStatus(int count) { return u"已获取到" + QString::number(count) + u"张图片信息"; }
// "已下载d/t......"
inline QString ProgressStatus(int done, int total) {
  return u"已下载" + QString::number(done) + u'/' + QString::number(total) + u"......";
}

}  // namespace lumvane
