#include "download/AlbumCollection.h"

#include "app/LumvaneDlg.h"
#include "web/WalkLimits.h"

namespace lumvane {

AlbumCollection::AlbumCollection(CLumvaneDlg& dlg, int albumIndex, QString saveRoot, Hooks hooks,
                                 std::mutex* albumNamesMutex)
    : dlg(dlg),
      albumIndex(albumIndex),
      album(dlg.Albums.At(albumIndex)),
      saveRoot(std::move(saveRoot)),
      hooks(std::move(hooks)),
      albumNamesMutex_(albumNamesMutex) {
  batch.folder = this->saveRoot;
}

bool AlbumCollection::CollectingEnded() const {
  return markerMet || sessionEnded || batch.Count() >= kMaxAlbumPictures || StopRequested();
}

void AlbumCollection::RenameAlbum(const QString& name) {
  std::unique_lock<std::mutex> lock;
  if (albumNamesMutex_) lock = std::unique_lock(*albumNamesMutex_);
  if (name != album.strName && dlg.Albums.ContainsName(name)) return;
  album.strName = name;
  dlg.Albums.At(albumIndex).strName = name;
}

}  // namespace lumvane
