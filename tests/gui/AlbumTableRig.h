#pragma once
// The album table as the window shows it: the main window's model on a
// port that keeps the table beside a real GridWidget, the table built by
// the program's own reset and row code, and helpers that press the mouse
// where a person would.

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/LumvaneDlg.h"
#include "context/AppContext.h"
#include "grid/GridWidget.h"
#include "support/RecordingPort.h"
#include "table/MyGridCtrl.h"

namespace lumvane::tests {

// A recording window whose album table is the one the widget shows.
class TablePort : public RecordingPort {
 public:
  explicit TablePort(CMyGridCtrl& table) : table_(table) {}
  void WithTable(const std::function<void(CMyGridCtrl&)>& action) override { action(table_); }

 private:
  CMyGridCtrl& table_;
};

class AlbumTableRig {
 public:
  // The list view with one row per name, in a window of `size`.
  explicit AlbumTableRig(const QStringList& names = {}, QSize size = QSize(760, 400));

  // Adds the albums to the list and shows their rows.
  void AddAlbums(const QStringList& names);

  GridWidget& Widget() { return *widget_; }
  QWidget* View() { return widget_->viewport(); }
  // Centre of a cell, in the viewport's coordinates.
  QPoint CellCentre(int row, int col);
  // A left click on the name of data row `row`.
  void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Rows with a ticked cell, as the download job walks them.
  QList<int> TickedRows() const;
  // Column `col` of every data row.
  QStringList Column(int col) const;
  // What the viewport shows now.
  QImage Grab();
  // Shows the window and waits until it has the focus (title tips need it).
  bool ShowActive();

  QTemporaryDir folder;
  AppContext app;
  CMyGridCtrl table;
  TablePort port;
  CLumvaneDlg dlg;

 private:
  std::unique_ptr<GridWidget> widget_;
};

}  // namespace lumvane::tests
