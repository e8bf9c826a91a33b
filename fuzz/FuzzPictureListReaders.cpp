// Each picture-list reader over arbitrary pages, through the walk that
// names the pictures: the walk ends, every picture has an address, and
// every file it would write lies inside the save folder.

#include "FuzzInput.h"
#include "FuzzPages.h"
#include "FuzzPathCheck.h"
#include "FuzzWindow.h"
#include "catalogue/AlbumListJob.h"
#include "download/AjaxPictureListPage.h"
#include "download/AlbumCollection.h"
#include "download/AlbumPictureReaders.h"
#include "download/PhotoListPage.h"
#include "download/PictureNaming.h"
#include "download/V7PictureListPage.h"
#include "download/ZhanPostPage.h"
#include "settings/SiteKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  FuzzInput input(data, size);
  // Bit 0 picks the list kind, bit 1 the password flag, bit 2 the window flag, bits 3-4 the name
  // source, bit 5 the folder source, bits 6-7 the options.
  const quint8 choice = input.Byte();
  const QString albumName = input.Text();
  const QList<QByteArray> pages = input.Pieces();
  // Every parser sees every page directly, so a parser's fault shows even when the walk below
  // never reaches that parser.
  for (const QByteArray& page : pages) {
    const QString text = QString::fromUtf8(page);
    ParseAjaxPictureListPage(text, albumName, QStringLiteral("http://photo.renren.com/photo/1"));
    ParseLargePhotoPage(text);
    ParsePhotoListPage(text, albumName);
    ParseV7PictureListPage(text);
    ParseZhanPostPage(text);
  }

  // The window is given the same pages as the fetcher below.
  FuzzWindow window(pages, choice & 4);
  CLumvaneDlg& dlg = window.Dlg();
  dlg.CurrentSiteKind = SITE_RENREN;
  dlg.ListKind = choice & 1 ? LISTKIND_ZHAN : LISTKIND_RENREN;
  SaveRule rule = dlg.Settings.Rule(SITE_RENREN);
  // >> binds tighter than &, so this is (choice >> 3) & 3; choice 0x18 gives name source 3.
  rule.nameSource = choice >> 3 & 3;
  rule.folderSource = choice >> 5 & 1;
  rule.options = (choice & 0x40 ? OPT_SKIP_OLD : 0) | (choice & 0x80 ? OPT_NAME_LIST : 0);
  dlg.Settings.SetRule(SITE_RENREN, rule);
  ST_PERLISTRECORD album;
  album.strName = albumName;
  album.strUrl = QStringLiteral("http://photo.renren.com/photo/240000001/album-1");
  album.nFlags = choice & 2 ? ALBUM_PASSWORD : 0;
  AddAlbum(dlg, album);

  // Index 0 is the only album, the one just added.
  AlbumCollection collection(dlg, 0, FuzzWindow::SaveRoot());
  FuzzPages fetcher(pages);
  CollectPictures(collection, fetcher);
  const DownloadBatch& batch = collection.batch;
  for (int i = 0; i < batch.Count(); ++i) {
    FuzzCheck(!batch.Urls()[i].isEmpty(), "every picture has an address");
    // Each picture's path, from the batch folder and its name, must lie inside the save root.
    CheckInside(PicturePath(batch.folder, batch.Names()[i]), FuzzWindow::SaveRoot());
  }
  return 0;
}
