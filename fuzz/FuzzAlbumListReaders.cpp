// The album-list job over arbitrary pages, for each kind of address and so
// each reader: the walk ends, every album it keeps has an address and a
// name that fits, and the owner's and tag's folder levels stay below the
// save folder.

#include "FuzzInput.h"
#include "FuzzPathCheck.h"
#include "FuzzWindow.h"
#include "app/ControlIds.h"
#include "catalogue/AlbumListJob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  static const QString kAddresses[] = {
      QStringLiteral("http://www.renren.com/240000001/profile"),
      QStringLiteral("http://www.renren.com/jizhun"),
      QStringLiteral("http://photo.renren.com/photo/240000001/album-1/v7"),
      QStringLiteral("http://photo.renren.com/photo/240000001/album-1"),
      QStringLiteral("http://zhan.renren.com/fuzz"),
      QStringLiteral("http://zhan.renren.com/fuzz?tag=x"),
  };
  FuzzInput input(data, size);
  const quint8 choice = input.Byte();
  FuzzWindow window(input.Pieces(), choice & 0x80);
  CLumvaneDlg& dlg = window.Dlg();
  dlg.Port().SetControlText(IDC_ADDRESS, kAddresses[choice % std::size(kAddresses)]);
  dlg.ListState = LIST_RUNNING;
  GetListFunc(dlg);
  FuzzCheck(dlg.ListState == LIST_IDLE, "the job ends idle");
  for (const auto& album : dlg.Albums.records) {
    FuzzCheck(!album->strUrl.isEmpty(), "every album has an address");
    FuzzCheck(album->strName.size() <= kAlbumNameMax, "album names keep to their limit");
    CheckInside(FuzzWindow::SaveRoot() + album->strName + u"/x", FuzzWindow::SaveRoot());
  }
  CheckInside(FuzzWindow::SaveRoot() + dlg.OwnerName + dlg.TagName + u"x", FuzzWindow::SaveRoot());
  return 0;
}
