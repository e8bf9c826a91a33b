// Renders the album table as a person sees it, to PNG files: the list view
// (ticked rows, the focus row, a sorted column, cut-off names), the search
// window, and the thumbnail view of the sample site's albums. Used by
// scripts/render-album-table.sh.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "AlbumTableRig.h"
#include "SampleThumbnails.h"
#include "dialog/DlgFind.h"
#include "grid/GridPixmapList.h"
#include "grid/Thumbnail.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// What the screen shows where the widget is, windows above it included.
QPixmap GrabScreen(QWidget& widget) {
  QScreen* screen = widget.screen();
  const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  return shot.isNull() ? widget.grab() : shot;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);

  AlbumTableRig list(SampleAlbumNames(24), QSize(800, 420));
  list.dlg.Albums.At(2).nFlags = ALBUM_PASSWORD;
  list.dlg.Albums.At(4).nPhotoCount = -1;
  list.AddAlbums({"二〇一四年夏天和大学同学们一起去云南大理丽江香格里拉旅行时拍下的照片（未整理）"});
  list.ShowActive();
  QTest::mouseClick(list.View(), Qt::LeftButton, {}, list.CellCentre(0, 1));
  list.ClickRow(2);
  list.ClickRow(3);
  list.ClickRow(6);
  list.table.SetColumnWidth(1, 420);
  list.Widget().UpdateScrollBars();
  // The pointer rests on the long name, which shows whole in its title tip;
  // the tip is a window of its own, so the screen is grabbed, not the widget.
  QTest::mouseMove(list.View(), list.CellCentre(2, 1));
  QTest::mouseMove(list.View(), list.CellCentre(1, 1));
  QTest::qWait(50);
  const bool listSaved = GrabScreen(list.Widget()).save(folder + "/album-list.png");

  CDlgFind find(&list.Widget());
  find.ShowFind(&list.table);
  QApplication::processEvents();
  const bool findSaved = find.grab().save(folder + "/album-search.png");
  find.hide();

  AlbumTableRig thumbs({}, QSize(800, 560));
  GridPixmapList images(QSize(kThumbnailWidth, kThumbnailHeight));
  thumbs.Widget().SetImageList(&images);
  ShowSampleThumbnails(thumbs.table, images, 14);
  thumbs.Widget().UpdateScrollBars();
  thumbs.ShowActive();
  QTest::mouseClick(thumbs.View(), Qt::LeftButton, {}, thumbs.CellCentre(1, 2));
  QApplication::processEvents();
  const bool thumbsSaved = GrabScreen(thumbs.Widget()).save(folder + "/album-thumbnails.png");
  return listSaved && findSaved && thumbsSaved ? 0 : 1;
}
