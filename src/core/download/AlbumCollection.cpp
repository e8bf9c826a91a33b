/*
 * Sets up one album's collection, bound either to an entry of the window's album list or to a
 * detached copy of a record. It decides when collecting ends and whether a new album name may be
 * taken.
 */
#include "download/AlbumCollection.h"

#include "app/LumvaneDlg.h"
#include "web/WalkLimits.h"

namespace lumvane {

AlbumCollection::AlbumCollection(CLumvaneDlg& dlg, int albumIndex, QString saveRoot, Hooks hooks,
                                 std::mutex* albumNamesMutex)
    : dlg(dlg),
      albumIndex(albumIndex),
      album(dlg.Albums.At(albumIndex)),
      listKind(dlg.ListKind),
      saveRoot(std::move(saveRoot)),
      hooks(std::move(hooks)),
      albumNamesMutex_(albumNamesMutex) {
  batch.folder = this->saveRoot;
}

AlbumCollection::AlbumCollection(CLumvaneDlg& dlg, ST_PERLISTRECORD record, int listKind, QString saveRoot, Hooks hooks)
    : dlg(dlg),
      albumIndex(-1),
      album(std::move(record)),
      listKind(listKind),
      saveRoot(std::move(saveRoot)),
      hooks(std::move(hooks)),
      albumNamesMutex_(nullptr) {
  batch.folder = this->saveRoot;
}

bool AlbumCollection::CollectingEnded() const {
  return markerMet || sessionEnded || batch.Count() >= kMaxAlbumPictures || StopRequested();
}

void AlbumCollection::RenameAlbum(const QString& name) {
  std::unique_lock<std::mutex> lock;
  // Locked only when a mutex was given, so parallel renames see each other's names.
  if (albumNamesMutex_) lock = std::unique_lock(*albumNamesMutex_);
  const bool taken = hooks.nameTaken ? hooks.nameTaken(name) : dlg.Albums.ContainsName(name);
  // A name taken only by this album itself is still taken, so renaming to the current name goes
  // ahead.
  if (name != album.strName && taken) return;
  album.strName = name;
  if (albumIndex >= 0) dlg.Albums.At(albumIndex).strName = name;
}

}  // namespace lumvane
