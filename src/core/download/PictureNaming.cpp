#include "download/PictureNaming.h"

#include <QDir>
#include <QFileInfo>

#include "app/LumvaneDlg.h"
#include "download/AlbumCollection.h"
#include "download/DownloadBatch.h"
#include "download/DownloadLists.h"
#include "download/NameFitting.h"
#include "download/NameListFile.h"
#include "platform/Clock.h"
#include "platform/FileTimes.h"
#include "platform/PathSeparator.h"
#include "text/FileNameText.h"
#include "web/AtomicFile.h"

namespace lumvane {
namespace {

// A site text may name a file by absolute path only inside the save folder,
// and only by a path a file system can hold as it stands.
bool IsPathInside(const QString& path, const QString& root) {
  if (!QDir::isAbsolutePath(path) || root.isEmpty() || HasControlCharacter(path)) return false;
  const QString cleanRoot = QDir::cleanPath(root) + u'/';
  return QDir::cleanPath(path).startsWith(cleanRoot);
}

// The values of the escapes "?1" to "?9" for one picture, made only when a
// name holds an escape: most names hold none.
class Escapes {
 public:
  Escapes(const CLumvaneDlg& dlg, const ST_PERLISTRECORD& album, int sequence)
      : dlg_(dlg), album_(album), sequence_(sequence) {}

  QString Value(int n) const {
    switch (n) {
      case 1:
        return album_.strName;
      case 2:
        return QString::number(sequence_);
      case 3:
        return QString::number(album_.nListPos + 1);
      case 4:
        return QString::number(album_.nUndefined1);
      case 5:
        return QString::number(album_.nUndefined2);
      case 6:
        return QString::number(dlg_.Albums.chosenCount);
      case 7:
        return QString::number(dlg_.Albums.Count());
      case 8:
        return dlg_.OwnerName;
      default:
        return QString::asprintf("%04d", album_.nListPos + 1);
    }
  }

  // Replaces the escapes listed in `which`, in that order.
  void Replace(QString& text, std::initializer_list<int> which) const {
    if (!text.contains(u'?')) return;
    for (int n : which) {
      const QString key = u'?' + QString::number(n);
      if (text.contains(key)) text.replace(key, Value(n));
    }
  }

 private:
  const CLumvaneDlg& dlg_;
  const ST_PERLISTRECORD& album_;
  const int sequence_;
};

QString BaseName(const SaveRule& rule, const ST_PERLISTRECORD& album, const QString& address,
                 const QString& description, const QString& sequence) {
  switch (rule.nameSource) {
    case NAME_DESCRIPTION: {
      QString base = description;
      SanitizeFileName(base, 0, false);
      return base.isEmpty() ? album.strName : base;
    }
    case NAME_ADDRESS: {
      const qsizetype slash = address.lastIndexOf(u'/');
      return slash <= 0 ? sequence : address.mid(slash + 1);
    }
    default:
      return sequence;
  }
}

// First picture of the album: decides its folder and reads what the last
// runs left there for this one. The folder itself is made when the first
// picture is fetched or a file is written, so an album that a stop leaves
// untouched gets none.
QString FolderOf(const SaveRule& rule, const ST_PERLISTRECORD& album, const QString& saveRoot, const Escapes& escapes) {
  QString folderName =
      rule.folderPrefix + (rule.folderSource == FOLDER_NONE ? QString() : album.strName) + rule.folderSuffix;
  escapes.Replace(folderName, {1, 3, 9});
  SanitizeFileName(folderName, 0, false);
  folderName = FitComponent(folderName, {});
  return folderName.isEmpty() ? saveRoot : saveRoot + folderName + QChar(kPathSeparator);
}

void ChooseAlbumFolder(AlbumCollection& collection, const SaveRule& rule, const Escapes& escapes) {
  DownloadBatch& batch = collection.batch;
  batch.folder = FolderOf(rule, collection.album, batch.folder, escapes);
  if (collection.hooks.folderChosen) collection.hooks.folderChosen();
  collection.historyMarker = ReadDownloadMarker(batch.folder);
  collection.savedRecord.Load(batch.folder);
}

// With old pictures skipped, a name is also taken by any file already in
// the folder: an earlier run's picture is never overwritten.
bool NameTaken(const DownloadBatch& batch, const QString& name, bool skipOld) {
  return batch.FindBatchName(name) >= 0 || (skipOld && QFileInfo::exists(PicturePath(batch.folder, name)));
}

// Where a picture of the album may lie: a plain name in the album folder,
// or an absolute path inside the save folder. A damaged or planted record
// of an earlier run names nothing else.
bool IsAlbumFileName(const QString& name, const QString& saveRoot) {
  if (QDir::isAbsolutePath(name)) return IsPathInside(name, saveRoot);
  return !name.contains(u'/') && !name.contains(QChar(kPathSeparator)) && name != u"." && name != u".." &&
         !HasControlCharacter(name);
}

// The file an earlier run saved for `address`, when it is still there and
// no picture of this album took its name: the picture is complete and is
// not fetched again.
QString CompleteEarlierFile(const AlbumCollection& collection, const QString& address) {
  const QString name = collection.savedRecord.NameOf(address);
  if (name.isEmpty() || !IsAlbumFileName(name, collection.saveRoot) || collection.batch.FindBatchName(name) >= 0)
    return {};
  return QFileInfo(PicturePath(collection.batch.folder, name)).isFile() ? name : QString();
}

// Counting only: the picture is new unless it is the last download's first.
void CountPicture(AlbumCollection& collection, const QString& address) {
  if (!collection.historyMarker.isEmpty() && address == collection.historyMarker) {
    collection.markerMet = true;
    return;
  }
  collection.batch.Append(address, QString(), QString());
}

}  // namespace

QString SaveRoot(const CLumvaneDlg& dlg, QString savePath) {
  savePath = savePath.trimmed();
  if (!EndsWithSeparator(savePath)) savePath.append(QChar(kPathSeparator));
  return savePath + dlg.OwnerName + dlg.TagName;
}

QString AlbumFolder(const CLumvaneDlg& dlg, const ST_PERLISTRECORD& album, const QString& saveRoot) {
  const SaveRule rule = dlg.Settings.Rule(dlg.CurrentSiteKind);
  return FolderOf(rule, album, saveRoot, Escapes(dlg, album, 1));
}

bool HasPictureExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return false;
  const QString ext = name.mid(dot).toLower();
  for (const char16_t* known : {u".jpeg", u".jpg", u".bmp", u".gif", u".png", u".tif"}) {
    if (ext == QStringView(known)) return true;
  }
  return false;
}

QString PicturePath(const QString& folder, const QString& name) {
  return QDir::isAbsolutePath(name) ? name : folder + name;
}

void AddPicture(AlbumCollection& collection, const QString& address, const QString& description,
                const QString& header) {
  if (address.isEmpty()) return;  // nothing to download
  CLumvaneDlg& dlg = collection.dlg;
  DownloadBatch& batch = collection.batch;
  const ST_PERLISTRECORD& album = collection.album;
  const SaveRule rule = dlg.Settings.Rule(dlg.CurrentSiteKind);
  const int sequence = batch.Count() + 1;
  const QString sequenceText = QString::number(sequence);
  const Escapes escapes(dlg, album, sequence);
  if (collection.countOnly) {
    if (batch.Count() == 0) ChooseAlbumFolder(collection, rule, escapes);
    CountPicture(collection, address);
    return;
  }

  const bool keepPath = IsPathInside(description, collection.saveRoot);
  QString name;
  if (keepPath) {
    name = description;
  } else {
    name = rule.prefix + BaseName(rule, album, address, description, sequenceText) + rule.suffix;
    escapes.Replace(name, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    MultiReplace(name, rule.replaceFrom, rule.replaceTo);
    SanitizeFileName(name, kFallbackTimeStamp, true);
  }
  const QString stem = name;

  if (batch.Count() == 0) ChooseAlbumFolder(collection, rule, escapes);
  const bool skipOld = rule.options & OPT_SKIP_OLD;
  const QString earlier = skipOld ? CompleteEarlierFile(collection, address) : QString();

  QString ext = QStringLiteral(".jpg");
  if (HasPictureExtension(name)) {
    const qsizetype dot = name.lastIndexOf(u'.');
    ext = name.mid(dot);
    name.truncate(dot);
  }
  if (!keepPath) name = FitComponent(name, ext);
  if (!earlier.isEmpty()) {
    name = earlier;
  } else {
    if ((batch.Count() > 0 || skipOld) && NameTaken(batch, name + ext, skipOld)) {
      // Taken names stay taken, so numbering resumes after the last number
      // given to this stem instead of probing from 1 again.
      unsigned k = batch.LastNumber(stem);
      do {
        const QString number = u'(' + QString::number(++k) + u')';
        name = (keepPath ? stem : FitComponent(stem, number + ext)) + number;
      } while (NameTaken(batch, name + ext, skipOld));
      batch.SetLastNumber(stem, k);
    }
    name += ext;
  }

  if (skipOld && !collection.historyMarker.isEmpty() && address == collection.historyMarker) {
    collection.markerMet = true;
    return;
  }
  batch.Append(address, name, header);
  if (!earlier.isEmpty()) batch.MarkPresent(batch.Count() - 1);
  if (rule.options & OPT_NAME_LIST) collection.descriptions.append(description);
  if (collection.hooks.collected) collection.hooks.collected(batch.Count());
}

bool MakeAlbumFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkdir(folder)) return false;
    SetPathTimes(folder, NowUtcSeconds(), true);
  }
  // A killed run may have left half-written pictures.
  RemoveStaleTemporaryFiles(folder);
  return true;
}

void WriteNameList(const AlbumCollection& collection) {
  if (collection.descriptions.isEmpty()) return;
  NameListFile list;
  list.Start(AlbumFilePath(collection.batch.folder, collection.album.strName, QStringLiteral(".txt")));
  for (const QString& line : collection.descriptions) list.AppendLine(line);
  list.Close();
}

bool EnsureFolderPath(DialogPort& port, QString& path) {
  path = path.trimmed();
  if (!EndsWithSeparator(path)) path.append(QChar(kPathSeparator));
  if (path.startsWith(u'\\')) path.remove(0, 1);
  const qsizetype drive = path.indexOf(QStringLiteral(":\\"));
  // Below a drive, or below the root of an absolute path.
  qsizetype from = drive > 0 ? drive + 2 : (path.startsWith(QChar(kPathSeparator)) ? 1 : 0);
  for (;;) {
    const qsizetype sep = path.indexOf(QChar(kPathSeparator), from);
    if (sep <= 0) return true;
    const QString prefix = path.left(sep);
    // A level must be a folder: a file of that name would only make every
    // picture write fail later.
    if (!QFileInfo(prefix).isDir() && !QDir().mkdir(prefix)) {
      port.MessageBox(prefix, QString(), MessageButtons::Ok);
      return false;
    }
    from = sep + 1;
  }
}

}  // namespace lumvane
