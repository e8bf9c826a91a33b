#pragma once
// The album table's window: paints a CGridCtrl and feeds it the mouse and
// the keys. It holds no job logic; the model says what changed through
// GridObserver. Lives on the UI thread, as does the model it shows.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <memory>

#include "grid/GridLayout.h"
#include "grid/GridPainter.h"
#include "grid/QtTextMeasurer.h"
#include "table/GridObserver.h"

class QMimeData;

namespace lumvane {

class CGridCtrl;
class CTitleTip;
class GridPixmapList;

class GridWidget : public QAbstractScrollArea, public GridObserver {
  Q_OBJECT

 public:
  // Installs itself as the grid's observer and text measurer: create it
  // before the table is set up, so that default cells measure with its font.
  explicit GridWidget(CGridCtrl& grid, QWidget* parent = nullptr);
  ~GridWidget() override;

  CGridCtrl& Grid() { return grid_; }
  const CGridCtrl& Grid() const { return grid_; }
  // Borrowed; the owner of the window keeps the pictures.
  void SetImageList(const GridPixmapList* images);

  // --- Geometry, in viewport coordinates.
  const GridLayout& Layout() const;
  CCellID TopLeftScrolledCell() const { return Layout().TopLeftScrolledCell(); }
  CCellSpan VisibleSpan(QRect* rect = nullptr) const { return Layout().VisibleSpan(rect); }
  CCellSpan VisibleFixedSpan() const { return Layout().VisibleFixedSpan(); }
  bool CellOrigin(int row, int col, QPoint* origin) const { return Layout().CellOrigin(row, col, origin); }
  bool CellRect(int row, int col, QRect* rect) const { return Layout().CellRect(row, col, rect); }
  CCellID CellFromPoint(QPoint point, bool allowFixed = true) const {
    return Layout().CellFromPoint(point, allowFixed);
  }
  bool IsCellInView(int row, int col) const { return Layout().IsCellInView(row, col); }
  // Where the cell's text is laid out; empty outside the grid.
  QRect CellTextRect(int row, int col);

  // --- Scrolling.
  // Scrolls by whole rows and columns until the cell is in the client area.
  void BringCellIntoView(int row, int col);
  // Scroll ranges and pages from the sizes; nothing while drawing is off.
  void UpdateScrollBars();
  // Vertical and horizontal scroll maxima: the content size - 1 while a bar
  // is needed, else 0.
  int VerticalScrollLimit() const { return vLimit_; }
  int HorizontalScrollLimit() const { return hLimit_; }
  // Scrolls `lines` rows (vertical) or columns down / right (negative: up /
  // left), each step as long as the row or column it passes.
  void ScrollLines(Qt::Orientation orientation, int lines);
  void ScrollPages(Qt::Orientation orientation, int pages);

  // --- Clipboard and drag.
  // The selection as tab-separated lines; null with nothing selected.
  std::unique_ptr<QMimeData> CopySelectionData() const;
  void CopySelection();

  // --- How the window looks and reacts (the model holds what jobs set).
  int m_nGridLineMode = GRIDLINES_BOTH;
  GridColor m_crGridLines = RgbColor(192, 192, 192);
  GridColor m_crTTipText = CLR_DEFAULT;
  GridColor m_crTTipBack = CLR_DEFAULT;
  bool m_bTitleTips = true;
  bool m_bAllowColumnResize = true;
  bool m_bAllowRowResize = true;
  bool m_bHandleTabKey = true;
  // Lines per wheel notch (120 units); -1 scrolls by pages.
  int m_nRowsPerWheelNotch = 3;
  // Pixels either side of a divider that count as on it.
  int m_nResizeCaptureRange = 3;

 Q_SIGNALS:
  // One of GridNotifyCode for a cell ((-1, -1): none).
  void GridNotify(int code, int row, int col);
  // After every left-button release whose press hit a cell.
  void Command();

 protected:
  // GridObserver.
  void OnCellChanged(int row, int col) override;
  void OnGridChanged() override;
  void OnSizesChanged() override;
  void OnRevealRow(int row, int offset) override;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class CTitleTip;

  void Notify(int code, CCellID cell);
  // Scroll ranges wait for a burst of size changes to end.
  void FlushSizes();
  void SyncLayout() const;
  void OnScrollAction(Qt::Orientation orientation, int action);
  int LinesTarget(Qt::Orientation orientation, int lines) const;
  void ApplyLook();
  QFont CellQFont(int row, int col);

  // Mouse.
  bool IsOverColumnDivider(QPoint point) const;
  bool IsOverRowDivider(QPoint point) const;
  void StartSizing(QPoint point, bool columns);
  void FinishSizing(QPoint point, bool columns);
  int SizingBandPosition(QPoint point) const;
  int DividerColumn(QPoint point) const;
  int DividerRow(QPoint point) const;
  void OnRightButtonUp(QPoint point);
  void OnDragSelectTick();
  void BeginSelectionDrag();
  void OfferTitleTip(QPoint point);
  void HideTitleTip();

  // Keys.
  bool HandleKey(QKeyEvent* event);
  CCellID KeyTarget(QKeyEvent* event, CCellID focus, bool* handled);

  CGridCtrl& grid_;
  QtTextMeasurer measurer_;
  const GridPixmapList* images_ = nullptr;
  mutable GridLayout layout_;
  GridLook look_;
  GridPainter painter_;
  CTitleTip* tip_ = nullptr;

  bool sizesDirty_ = false;
  bool flushPosted_ = false;
  int vLimit_ = 0;
  int hLimit_ = 0;
  int wheelAccumulator_ = 0;

  bool leftDown_ = false;
  QPoint clickDownPoint_;
  QPoint lastMousePoint_;
  CCellID cellClickDown_;
  // Column or row being resized, its origin and where the band is drawn.
  int sizingIndex_ = -1;
  int sizingOrigin_ = 0;
  int bandPosition_ = -1;
  QBasicTimer dragSelectTimer_;
};

}  // namespace lumvane
