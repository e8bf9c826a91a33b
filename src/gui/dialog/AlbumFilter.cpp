/*
 * Runs the table's one-off filter: it asks for a keyword, then rebuilds every album row while the
 * dialog's RowFilter holds that keyword.
 */
#include "dialog/AlbumFilter.h"

#include "app/LumvaneDlg.h"
#include "catalogue/AlbumTableRows.h"
#include "dialog/DlgFind.h"
#include "table/MyGridCtrl.h"

namespace lumvane {

bool RunAlbumFilter(QWidget* parent, CLumvaneDlg& dlg) {
  const std::optional<QString> keyword = CDlgFind::AskFilter(parent);
  if (!keyword) {
    return false;
  }
  FilterAlbumRows(dlg, *keyword);
  return true;
}

void FilterAlbumRows(CLumvaneDlg& dlg, const QString& keyword) {
  dlg.RowFilter = keyword;
  // The table is cut to a single row before the albums are added back one by one.
  dlg.Port().WithTable([](CMyGridCtrl& table) { table.SetRowCount(1); });
  for (int index = 0; index < dlg.Albums.Count(); ++index) {
    ShowAlbumRow(dlg, index);
  }
  dlg.Port().WithTable([](CMyGridCtrl& table) {
    table.FitAllRows();
    table.Repaint();
  });
  // Cleared at the end, so later rebuilds through ShowAlbumRow show every album again.
  dlg.RowFilter.clear();
}

}  // namespace lumvane
