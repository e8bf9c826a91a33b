// Naming pictures by any rule from any titles, album names and addresses,
// also absolute paths, files an earlier run left in the folder and its
// record of them: every
// file lies inside the save folder and no two pictures share a name.

#include <QFile>
#include <QSet>

#include "FuzzInput.h"
#include "FuzzPathCheck.h"
#include "FuzzWindow.h"
#include "catalogue/AlbumListJob.h"
#include "download/AlbumCollection.h"
#include "download/PictureNaming.h"
#include "download/SavedPictureRecord.h"
#include "settings/SiteKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  FuzzInput input(data, size);
  const quint8 choice = input.Byte();
  const bool units = choice & 1;
  FuzzWindow window({}, false);
  CLumvaneDlg& dlg = window.Dlg();
  dlg.CurrentSiteKind = SITE_RENREN;
  const QString root = FuzzWindow::SaveRoot();

  SaveRule rule;
  rule.nameSource = choice >> 1 & 3;
  rule.folderSource = choice >> 3 & 1;
  rule.options = choice & 0x10 ? OPT_SKIP_OLD : 0;
  rule.prefix = input.Text(units);
  rule.suffix = input.Text(units);
  rule.replaceFrom = input.Text(units);
  rule.replaceTo = input.Text(units);
  rule.folderPrefix = input.Text(units);
  rule.folderSuffix = input.Text(units);
  // The record of an earlier run, in an album folder that is the save folder.
  const QByteArray record = input.Piece();
  if (choice & 0x80) {
    rule.folderSource = FOLDER_NONE;
    rule.folderPrefix.clear();
    rule.folderSuffix.clear();
    QFile file(root + SavedPictureRecord::FileName());
    if (file.open(QIODevice::WriteOnly)) file.write(record);
  }
  dlg.Settings.SetRule(SITE_RENREN, rule);
  ST_PERLISTRECORD album;
  album.strName = input.Text(units);
  album.strUrl = QStringLiteral("http://photo.renren.com/photo/1/album-1");
  AddAlbum(dlg, album);
  // A file of an earlier run, which skip-old never overwrites.
  if (choice & 0x20) QFile(root + u"1.jpg").open(QIODevice::WriteOnly);

  AlbumCollection collection(dlg, 0, root);
  while (!input.AtEnd() && collection.batch.Count() < 64) {
    const QString address = input.Text(units);
    QString description = input.Text(units);
    if (choice & 0x40 && description.startsWith(u'@')) description = root + description.mid(1);
    AddPicture(collection, address, description, {});
  }
  const DownloadBatch& batch = collection.batch;
  QSet<QString> paths;
  for (int i = 0; i < batch.Count(); ++i) {
    const QString path = PicturePath(batch.folder, batch.Names()[i]);
    CheckInside(path, root);
    FuzzCheck(!paths.contains(path), "no two pictures share a file");
    paths.insert(path);
  }
  return 0;
}
