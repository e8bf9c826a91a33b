#pragma once
// One album's pictures as its reader collects them: the batch, what the
// album folder tells about earlier runs, and how collecting ends. Every
// album read at the same time has its own, so readers never share working
// state; what they share (the settings, the album list) is read-only or
// locked.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

#include "app/AlbumRecord.h"
#include "download/DownloadBatch.h"
#include "download/SavedPictureRecord.h"

namespace lumvane {

class CLumvaneDlg;
class SessionExpiry;

struct AlbumCollection {
  // What the job does when the collection moves on; each may be empty.
  struct Hooks {
    std::function<bool()> stopRequested;
    // The batch holds `count` pictures.
    std::function<void(int count)> collected;
    // The pictures collected so far may be handed on to the download.
    std::function<void()> handOn;
    // The album folder is chosen (the batch's folder); returns once the
    // folder may be read, that is when no earlier album of the job is still
    // writing to it.
    std::function<void()> folderChosen;
    // Whether another album of the list bears `name`, for a collection of a
    // record outside the album list; empty: the album list is asked.
    std::function<bool(const QString& name)> nameTaken;
  };

  AlbumCollection(CLumvaneDlg& dlg, int albumIndex, QString saveRoot, Hooks hooks = {},
                  std::mutex* albumNamesMutex = nullptr);
  // A copy of an album's record and of the list kind, taken earlier: the
  // collection reads nothing of the window's album list and renames only
  // its copy.
  AlbumCollection(CLumvaneDlg& dlg, ST_PERLISTRECORD record, int listKind, QString saveRoot, Hooks hooks);

  // A stop, the last download's first picture, as many pictures as one
  // album may have, or the end of the site's session: collecting ends there.
  bool CollectingEnded() const;
  bool StopRequested() const { return hooks.stopRequested && hooks.stopRequested(); }
  void HandOn() const {
    if (hooks.handOn) hooks.handOn();
  }
  // Takes the name the album's page gives, unless another album of the
  // list bears it: two albums of one name would share a folder.
  void RenameAlbum(const QString& name);

  CLumvaneDlg& dlg;        // settings, the album list and the port
  const int albumIndex;    // -1 for a record outside the album list
  ST_PERLISTRECORD album;  // this walk's copy of the album's record
  const int listKind;      // which family of pages the album came from
  const QString saveRoot;  // the job's save path with owner and tag folders
  DownloadBatch batch;
  SavedPictureRecord savedRecord;  // of the album folder, as earlier runs left it
  QString historyMarker;           // where the last download into the folder began
  QStringList descriptions;        // per picture, for the name list
  bool markerMet = false;          // collecting ended at the last download's first picture
  // The picture-list page that could not be read whole after the album's
  // first pictures: the walk ended there, and the album may hold more.
  QString unreadPage;
  // Only the addresses are collected, up to the last download's first
  // picture, whatever the skip-old option says: nothing is named.
  bool countOnly = false;
  // The site's session ended and was not renewed: the album ends at the
  // first page or picture that met the sign-in page. Set by its walk and
  // its pictures' workers.
  std::atomic<bool> sessionEnded{false};
  SessionExpiry* session = nullptr;  // the job's, when pages may meet the sign-in page
  Hooks hooks;

 private:
  std::mutex* albumNamesMutex_;
};

}  // namespace lumvane
