#pragma once
// What one picture-list page says: its pictures in list order, and whether
// the walk goes on to another page.

#include <QString>
#include <vector>

namespace lumvane {

struct ListedPicture {
  QString address;  // empty for an entry cut off before its address
  QString title;    // the description; empty when `PicturePage::numbered`
  // The picture's own page, which names a larger size than the list; empty
  // when the list's address is the large one already.
  QString largePage;
};

struct PicturePage {
  std::vector<ListedPicture> pictures;
  // The pictures are described by their number in the album.
  bool numbered = false;
  // No page follows this one.
  bool last = false;
  // The next page's address, for lists that link their pages.
  QString next;
};

}  // namespace lumvane
