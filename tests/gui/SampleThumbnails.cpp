/*
 * Builds the bundled sample site's content once, on the first call to Content(), and every later
 * call reuses it. Both public functions pick the same user for a given count: the first user with
 * at least that many albums. SampleAlbumNames returns those albums' names. ShowSampleThumbnails
 * clears `images`, prepares the table, decodes each album's cover from the bytes MakePictureFile
 * makes for it, scales it to the thumbnail size and shows it in cell `k` under the album's name.
 * Because the choice of user is shared, the names from one function match the cells the other
 * shows for the same count.
 */
#include "SampleThumbnails.h"

#include <QImage>

#include "grid/GridPixmapList.h"
#include "grid/Thumbnail.h"
#include "samplesite/PictureFile.h"
#include "samplesite/SampleContentBuilder.h"
#include "table/MyGridCtrl.h"
#include "table/ThumbnailLayout.h"

namespace lumvane::tests {
namespace {

// Scans users in order and falls back to the first user when none has enough albums. For example,
// with count 3 and users holding 2 and 5 albums, the second user is chosen.
const SampleUser& UserWithAlbums(const SampleSiteContent& content, int count) {
  for (const SampleUser& user : content.users) {
    if (static_cast<int>(user.albums.size()) >= count) return user;
  }
  return content.users.front();
}

// A function-local static, so the content is built on the first call only.
const SampleSiteContent& Content() {
  static const SampleSiteContent content = BuildSampleSiteContent();
  return content;
}

}  // namespace

QStringList SampleAlbumNames(int count) {
  QStringList names;
  const SampleUser& user = UserWithAlbums(Content(), count);
  // Also bounded by the user's album count, so a fallback user with fewer albums yields fewer than
  // `count` names.
  for (int k = 0; k < count && k < static_cast<int>(user.albums.size()); ++k) {
    names.append(user.albums[static_cast<size_t>(k)].name);
  }
  return names;
}

void ShowSampleThumbnails(CMyGridCtrl& table, GridPixmapList& images, int count) {
  // Cleared first, so the image list holds this view's covers only and each index that Add returns
  // refers to one of them.
  images.Clear();
  PrepareThumbnailTable(table);
  const SampleUser& user = UserWithAlbums(Content(), count);
  for (int k = 0; k < count && k < static_cast<int>(user.albums.size()); ++k) {
    const SampleAlbum& album = user.albums[static_cast<size_t>(k)];
    // QImage::fromData gives a null image if the bytes do not decode.
    const QImage cover = QImage::fromData(MakePictureFile(album.cover));
    const int image = images.Add(MakeThumbnail(cover, kThumbnailWidth, kThumbnailHeight));
    ShowThumbnailCell(table, k, album.name, image);
  }
  // Rows are fitted only after every cell is filled, so each row's height accounts for all of its
  // cells.
  table.FitAllRows();
  table.Repaint();
}

}  // namespace lumvane::tests
