/*
 * Switches the album table between the list and thumbnail views. The click handler claims the
 * conversion, resets the table and starts ConvertView on ViewJob. ConvertView fills the table
 * until ViewState reads VIEW_STOP_REQUESTED, then sets it back to VIEW_IDLE.
 */
#include "catalogue/ViewConversion.h"

#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "catalogue/AlbumTableRows.h"
#include "catalogue/CoverPrefetch.h"
#include "catalogue/ThumbnailRows.h"
#include "table/MyGridCtrl.h"

namespace lumvane {
namespace {

bool StopRequested(const CLumvaneDlg& dlg) { return dlg.ViewState == VIEW_STOP_REQUESTED; }

}  // namespace

void OnPreviewToggled(CLumvaneDlg& dlg) {
  DialogPort& port = dlg.Port();
  const bool checked = port.IsChecked(IDC_PREVIEW);
  if (dlg.ViewState != VIEW_IDLE) {
    const MessageAnswer answer =
        port.MessageBox(QStringLiteral("模式转换未完成,是否中断?"), QStringLiteral("提示"), MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) dlg.RequestViewStop();
    // The box is reverted whatever the answer, since the running conversion still builds the view
    // that was chosen before.
    port.SetChecked(IDC_PREVIEW, !checked);
    return;
  }
  // Refused while a job works on the album list: a refused click changes
  // nothing, the box included.
  if (!dlg.BeginViewConversion()) {
    port.SetChecked(IDC_PREVIEW, !checked);
    return;
  }
  for (int id : {IDC_FILTER_LINK, IDC_FIND_LINK}) port.EnableControl(id, !checked);
  dlg.ThumbView = checked;
  dlg.RowFilter.clear();
  ResetAlbumTable(dlg);
  // A job that fails to start returns the state to idle, so the next click is not taken for a
  // running conversion.
  if (!dlg.ViewJob.Start([&dlg] { ConvertView(dlg); })) dlg.ViewState = VIEW_IDLE;
}

void ConvertView(CLumvaneDlg& dlg) {
  const int count = dlg.Albums.Count();
  if (dlg.ThumbView) {
    CoverPrefetch covers(dlg, count);
    for (int index = 0; index < count && !StopRequested(dlg); ++index) {
      const CoverFetch fetch = covers.WaitFor(index);
      // Checked again because waiting for a cover can outlast a stop request.
      if (StopRequested(dlg)) break;
      ShowAlbumThumbnail(dlg, index, fetch);
    }
  } else {
    for (int index = 0; index < count && !StopRequested(dlg); ++index) ShowAlbumRow(dlg, index);
  }
  dlg.Port().WithTable([](CMyGridCtrl& table) {
    table.FitAllRows();
    table.Repaint();
  });
  // Last: after it nothing of the conversion touches the window.
  dlg.ViewState = VIEW_IDLE;
}

}  // namespace lumvane
