#pragma once
// One page of an album's picture list in the Ajax shape: entries with a
// large address, a title and a photo id. Entries that give only a medium
// size point to their photo's page, which names the large one.

#include <QString>
#include <optional>

#include "download/PicturePage.h"

namespace lumvane {

// The address of list page `page` (0-based) of the album at `albumBase`
// (the album's address without its query).
QString AjaxPictureListAddress(const QString& albumBase, int page);
// `albumName` describes entries without a title; `photoBase` is where the
// photos' own pages hang (the album's address before "/album-").
PicturePage ParseAjaxPictureListPage(const QString& text, const QString& albumName = {}, const QString& photoBase = {});
// The large picture's address on a photo's own page: empty when the page
// names none, absent when the page is not a photo page at all (the list's
// address then stays).
std::optional<QString> ParseLargePhotoPage(const QString& text);

}  // namespace lumvane
