/*
 * Builds the JSON and HTML answers that list an album's pictures. Each function takes a slice of
 * album.pictures, chosen by page number and page size or by a starting index. It writes one JSON
 * object per picture with a position and addresses, and wraps the text in a SitePage in the user's
 * style. Albums of a different list shape still get an answer, with an empty list.
 */
#include "samplesite/PictureListPages.h"

#include <algorithm>

#include "samplesite/PhotoAddresses.h"
#include "samplesite/SiteText.h"

namespace lumvane {
namespace {

bool IsLargest(const SamplePicture& picture) {
  return picture.sizeName == "original_" || picture.sizeName == "xlarge_";
}

// Indices [begin, end) of page `page` (counted from `firstPage`).
std::pair<size_t, size_t> PageRange(const SampleAlbum& album, qint64 page, qint64 firstPage, qint64 pageSize) {
  const auto total = static_cast<qint64>(album.pictures.size());
  // With 95 pictures, page size 40 and first page 1, page 3 covers [80, 95) and page 4 is empty,
  // because 3 > 95/40. The check bounds page − firstPage before the multiplication below.
  if (page < firstPage || pageSize <= 0 || (page - firstPage) > total / pageSize) return {0, 0};
  const qint64 begin = std::min(total, (page - firstPage) * pageSize);
  return {static_cast<size_t>(begin), static_cast<size_t>(std::min(total, begin + pageSize))};
}

SitePage JsonPage(const SampleUser& user, const QString& text) { return {text, "application/json", user.style}; }

}  // namespace

SitePage V7PicturePage(const SampleUser& user, const SampleAlbum& album, qint64 page, qint64 pageSize) {
  QString pieces;
  if (album.pictureList == PictureListShape::V7) {
    // Such albums answer every page with page 1's pictures while still reporting the page asked
    // for.
    const auto [begin, end] = PageRange(album, album.v7IgnoresPage ? 1 : page, 1, pageSize);
    for (size_t i = begin; i < end; ++i) {
      const SamplePicture& picture = album.pictures[i];
      if (!pieces.isEmpty()) pieces += u',';
      pieces += u"{\"position\":" + QString::number(i + 1) + u",\"photoId\":\"" + QString::number(picture.id) +
                u"\",\"url\":\"" + JsonText(picture.Url()) + u"\",\"width\":" + QString::number(picture.width) +
                u",\"height\":" + QString::number(picture.height) + u'}';
    }
  }
  return JsonPage(user, u"{\"albumId\":\"" + QString::number(album.id) + u"\",\"page\":" + QString::number(page) +
                            u",\"photoList\":[" + pieces + u"]}");
}

SitePage AjaxPicturePage(const SampleUser& user, const SampleAlbum& album, qint64 page, qint64 pageSize) {
  QString pieces;
  // Covers every shape ordered at or before Ajax in PictureListShape.
  if (album.pictureList <= PictureListShape::Ajax) {
    const auto [begin, end] = PageRange(album, page, 0, pageSize);
    for (size_t i = begin; i < end; ++i) {
      const SamplePicture& picture = album.pictures[i];
      // The largest sizes are listed at their own address; any other picture is listed at its
      // "main_" variant.
      const QString listed = IsLargest(picture) ? picture.Url() : picture.UrlAs("main_");
      if (!pieces.isEmpty()) pieces += u',';
      pieces += u"{\"position\":" + QString::number(i + 1) + u",\"largeUrl\":\"" + JsonText(listed) +
                u"\",\"title\":\"" + JsonText(picture.title) + u"\",\"photoId\":\"" + QString::number(picture.id) +
                u"\"}";
    }
  }
  // photoCount reports album.reportedCount, not the number of pictures in this list.
  return JsonPage(user, u"{\"albumId\":\"" + QString::number(album.id) + u"\",\"photoCount\":" +
                            QString::number(album.reportedCount) + u",\"photoList\":[" + pieces + u"]}");
}

SitePage LargePicturePage(const SampleUser& user, const SamplePicture& picture) {
  const QString body = u"<div class=\"photoes-box\"><img class=\"thumb\" src=\"" + picture.UrlAs("head_") +
                       u"\"/></div>\n<div class=\"photo-tools\"><a href=\"" + PhotoPageUrl(user, picture) +
                       u"\">返回</a></div>\n<div class=\"photoes-box\"><img id=\"large-photo\" src=\"" + picture.Url() +
                       u"\"/></div>";
  return {HtmlDocument(u"人人网 - " + HtmlText(picture.title), user.style.charset, body), "text/html", user.style};
}

SitePage PhotoListPage(const SampleUser& user, const SampleAlbum& album, qint64 first) {
  QString pieces;
  // Only a list that starts at the album's first picture gets the placeholder entry.
  if (first == 0) {
    pieces += u"{\"position\":" + QString::number(kNotAPicturePosition) +
              u",\"originTitle\":\"\",\"largeurl\":\"\",\"link\":\"\",\"xLargeUrl\":\"\"}";
  }
  const size_t total = album.pictures.size();
  // A start past the end leaves an empty list, and a negative start reads from index 0.
  const size_t begin = static_cast<size_t>(std::clamp<qint64>(first, 0, static_cast<qint64>(total)));
  const size_t end = std::min(total, begin + kPhotoListPageSize);
  for (size_t i = begin; i < end; ++i) {
    const SamplePicture& picture = album.pictures[i];
    const bool largest = IsLargest(picture);
    if (!pieces.isEmpty()) pieces += u',';
    // Positions count down: with 10 pictures, index 0 gets 10 and index 9 gets 1.
    pieces += u"{\"position\":" + QString::number(total - i) + u",\"originTitle\":\"" + JsonText(picture.title) +
              u"\",\"largeurl\":\"" + JsonText(largest ? picture.UrlAs("large_") : picture.Url()) + u"\",\"link\":\"" +
              JsonText(PhotoPageUrl(user, picture)) + u"\",\"xLargeUrl\":\"" +
              (largest ? JsonText(picture.Url()) : QString()) + u"\"}";
  }
  const QString body =
      u"<div id=\"photo-list\"></div>\n<script type=\"text/javascript\">\nnx.data.photos = {\"albumId\":\"" +
      QString::number(album.id) + u"\",\"list\":[" + pieces + u"]};\n</script>";
  return {HtmlDocument(u"人人网 - " + HtmlText(album.name), user.style.charset, body), "text/html", user.style};
}

}  // namespace lumvane
