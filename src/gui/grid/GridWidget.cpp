// GridWidget: set-up, what the model reports, scrolling and painting.

#include "grid/GridWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "grid/CellFonts.h"
#include "grid/GridAccessible.h"
#include "grid/GridColors.h"
#include "grid/GridNotify.h"
#include "grid/GridPixmapList.h"
#include "grid/TitleTip.h"
#include "table/GridCtrl.h"

namespace lumvane {

GridWidget::GridWidget(CGridCtrl& grid, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), measurer_(font()), layout_(grid), painter_(grid, layout_, look_) {
  InstallGridAccessibility();
  setObjectName(QStringLiteral("MyGridCtrl"));
  setAccessibleName(QStringLiteral("相册列表"));
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
  viewport()->setMouseTracking(true);
  // Every pixel is painted by the paint pass; nothing needs erasing first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // wheelScrollLines can be zero or negative; the fallback keeps the wheel scrolling three lines
  // per notch.
  m_nRowsPerWheelNotch = QApplication::wheelScrollLines() > 0 ? QApplication::wheelScrollLines() : 3;
  for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    // Every bar action is routed through OnScrollAction, so arrows and page clicks move by row and
    // column sizes instead of the bar's fixed steps.
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, orientation](int action) { OnScrollAction(orientation, action); });
  }
  tip_ = new CTitleTip(this);
  ApplyLook();
  // The model gets colours, measurer and observer before the sizes are flushed, so the first
  // scroll ranges come from sizes measured with this widget's font.
  grid_.SetSystemColors(SystemColorsFrom(palette()));
  grid_.SetTextMeasurer(&measurer_);
  grid_.SetObserver(this);
  layout_.Invalidate();
  FlushSizes();
}

GridWidget::~GridWidget() {
  // Detaches everything handed to the model, so it cannot call back into or measure with a
  // destroyed widget.
  grid_.SetObserver(nullptr);
  grid_.SetImageList(nullptr);
  grid_.SetTextMeasurer(nullptr);
  grid_.m_bPaintIdle = true;
}

void GridWidget::SetImageList(const GridPixmapList* images) {
  // Borrowed: the model uses the list for cell sizes and the painter, through look_, for drawing.
  images_ = images;
  grid_.SetImageList(images);
  ApplyLook();
  viewport()->update();
}

void GridWidget::ApplyLook() {
  // Copies the public look fields into look_; called before each paint and text-rect query, so
  // changing those fields needs no notification.
  look_.gridLineMode = m_nGridLineMode;
  look_.gridLineColour = m_crGridLines;
  look_.palette = palette();
  look_.images = images_;
}

const GridLayout& GridWidget::Layout() const {
  SyncLayout();
  return layout_;
}

void GridWidget::SyncLayout() const {
  // layout_ is mutable, so const queries can sync it; it must see the current viewport size and
  // bar values before any geometry is read.
  layout_.SetClientSize(viewport()->size());
  layout_.SetScrollPositions(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QFont GridWidget::CellQFont(int row, int col) {
  const CGridCellBase* cell = grid_.CellAt(row, col);
  // A cell the model does not hold uses the widget's own font.
  return cell != nullptr ? painter_.Font(cell->GetFont()) : font();
}

QRect GridWidget::CellTextRect(int row, int col) {
  QRect cell;
  if (!CellRect(row, col, &cell)) {
    return {};
  }
  // The text rectangle depends on the image list through look_, so the look is refreshed first.
  ApplyLook();
  return painter_.TextRect(row, col, cell);
}

void GridWidget::Notify(int code, CCellID cell) {
  Q_EMIT GridNotify(code, cell.row, cell.col);
  // Screen readers hear that the ticks changed.
  if (code == LVN_ITEMCHANGED && QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
  }
}

// --- What the model reports.

void GridWidget::OnCellChanged(int row, int col) {
  // With drawing off or sizes pending, the scroll ranges may be stale and a full repaint follows
  // anyway, so no single cell is invalidated.
  if (!grid_.m_bDrawingOn || sizesDirty_) {
    return;  // a whole repaint is due anyway
  }
  SyncLayout();
  QRect rect;
  // Only a cell inside the visible span is repainted, and only within its own rectangle.
  if (layout_.IsCellVisible(row, col) && layout_.CellRect(row, col, &rect)) {
    viewport()->update(rect);
  }
}

void GridWidget::OnGridChanged() {
  if (sizesDirty_) {
    FlushSizes();
  }
  viewport()->update();
}

void GridWidget::OnSizesChanged() {
  layout_.Invalidate();
  sizesDirty_ = true;
  // Coalesces bursts: a loop that changes a hundred row heights posts one flush, because
  // flushPosted_ stays true until the queued call runs.
  if (!flushPosted_) {
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          flushPosted_ = false;
          FlushSizes();
        },
        Qt::QueuedConnection);
  }
  if (grid_.m_bDrawingOn) {
    viewport()->update();
  }
}

void GridWidget::FlushSizes() {
  // sizesDirty_ stays set, so the next OnGridChanged, OnRevealRow or BringCellIntoView flushes
  // after drawing resumes.
  if (!grid_.m_bDrawingOn) {
    return;  // stays due until drawing resumes
  }
  sizesDirty_ = false;
  UpdateScrollBars();
}

void GridWidget::OnRevealRow(int row, int offset) {
  if (sizesDirty_) {
    FlushSizes();
  }
  // The found row goes to the top as far as the range allows; at the end
  // of the range it is in view all the same.
  if (verticalScrollBar()->maximum() > 0) {
    verticalScrollBar()->setValue(offset);
  }
  // The column kept is the current leftmost scrolled one (never a fixed one), so revealing a row
  // does not scroll sideways.
  BringCellIntoView(row, std::max(grid_.GetFixedColumnCount(), TopLeftScrolledCell().col));
  viewport()->update();
}

// --- Scrolling.

void GridWidget::UpdateScrollBars() {
  layout_.Invalidate();
  if (!grid_.m_bDrawingOn) {
    sizesDirty_ = true;
    return;
  }
  // Measured as if no bar were shown, so that a table that just fits does
  // not keep a bar it no longer needs.
  const QSize full = maximumViewportSize();
  if (full.isEmpty()) {
    return;
  }
  const int fixedW = layout_.FixedColumnsWidth();
  const int fixedH = layout_.FixedRowsHeight();
  QScrollBar* hbar = horizontalScrollBar();
  QScrollBar* vbar = verticalScrollBar();
  // The fixed rows or columns fill the viewport, so nothing can scroll and both bars collapse.
  if (fixedW >= full.width() || fixedH >= full.height()) {
    hLimit_ = vLimit_ = 0;
    hbar->setRange(0, 0);
    vbar->setRange(0, 0);
    return;
  }
  const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int contentW = layout_.TotalWidth() - fixedW;
  const int contentH = layout_.TotalHeight() - fixedH;
  int visibleW = full.width() - fixedW;
  int visibleH = full.height() - fixedH;
  // A vertical bar narrows the width, which can call for a horizontal bar, whose height can in
  // turn call for the vertical one; e.g. full 500x400, fixed 50x20, content 460x370, bar 16:
  // visible 450x380, so no vertical bar; 460 > 450 gives a horizontal bar, visibleH 364, 370 > 364
  // adds the vertical bar, visibleW 434.
  bool taller = contentH > visibleH;
  if (taller) visibleW -= barExtent;
  const bool wider = contentW > visibleW;
  if (wider) {
    visibleH -= barExtent;
    if (!taller && contentH > visibleH) {
      taller = true;
      visibleW -= barExtent;
    }
  }
  vLimit_ = taller ? contentH - 1 : 0;
  hLimit_ = wider ? contentW - 1 : 0;
  // In that example the horizontal range is 460 - 434 = 26 and the vertical 370 - 364 = 6; the
  // max(…, 1) keeps a zero-width page from becoming a zero page step.
  hbar->setRange(0, wider ? std::max(contentW - std::max(visibleW, 1), 0) : 0);
  hbar->setPageStep(std::max(visibleW, 1));
  vbar->setRange(0, taller ? std::max(contentH - std::max(visibleH, 1), 0) : 0);
  vbar->setPageStep(std::max(visibleH, 1));
  // Setting ranges can clamp the bar values and show or hide bars, so the cached layout is dropped
  // again.
  layout_.Invalidate();
  viewport()->update();
}

int GridWidget::LinesTarget(Qt::Orientation orientation, int lines) const {
  const bool vertical = orientation == Qt::Vertical;
  const QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
  const CCellID topLeft = TopLeftScrolledCell();
  const int first = vertical ? grid_.GetFixedRowCount() : grid_.GetFixedColumnCount();
  const int count = vertical ? grid_.GetRowCount() : grid_.GetColumnCount();
  const auto size = [&](int k) { return vertical ? grid_.GetRowHeight(k) : grid_.GetColumnWidth(k); };
  // qint64 keeps the running sum of sizes from overflowing before the final clamp.
  qint64 pos = bar->value();
  int index = vertical ? topLeft.row : topLeft.col;
  // Each line passes one row or column that takes space; hidden ones are
  // stepped over without counting.
  for (; lines > 0 && pos < bar->maximum() && index < count; ++index) {
    if (size(index) <= 0) continue;
    pos += size(index);
    --lines;
  }
  // Going back starts just above the top-left row and never passes the first scrollable one, so
  // fixed rows add nothing.
  for (int k = index - 1; lines < 0 && pos > 0 && k >= first; --k) {
    if (size(k) <= 0) continue;
    pos -= size(k);
    ++lines;
  }
  return static_cast<int>(std::clamp<qint64>(pos, 0, bar->maximum()));
}

void GridWidget::ScrollLines(Qt::Orientation orientation, int lines) {
  if (lines == 0) return;
  QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
  bar->setValue(LinesTarget(orientation, lines));
}

void GridWidget::ScrollPages(Qt::Orientation orientation, int pages) {
  const bool vertical = orientation == Qt::Vertical;
  QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
  const int page =
      vertical ? viewport()->height() - layout_.FixedRowsHeight() : viewport()->width() - layout_.FixedColumnsWidth();
  // The page is the scrollable part of the viewport, not the bar's page step; the product is
  // widened before clamping to the range.
  const qint64 pos = bar->value() + qint64(pages) * std::max(page, 1);
  bar->setValue(static_cast<int>(std::clamp<qint64>(pos, 0, bar->maximum())));
}

void GridWidget::OnScrollAction(Qt::Orientation orientation, int action) {
  // The bar has moved the slider by its own steps; rows and columns have
  // sizes of their own, so the step is replaced by ours.
  QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
  const int page = orientation == Qt::Vertical ? viewport()->height() - layout_.FixedRowsHeight()
                                               : viewport()->width() - layout_.FixedColumnsWidth();
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      bar->setSliderPosition(LinesTarget(orientation, 1));
      break;
    case QAbstractSlider::SliderSingleStepSub:
      bar->setSliderPosition(LinesTarget(orientation, -1));
      break;
    case QAbstractSlider::SliderPageStepAdd:
      // Page actions also use the viewport minus the fixed band; any other action, such as a drag
      // or a jump to an end, stays as the bar made it.
      bar->setSliderPosition(std::min(bar->maximum(), bar->value() + std::max(page, 1)));
      break;
    case QAbstractSlider::SliderPageStepSub:
      bar->setSliderPosition(std::max(0, bar->value() - std::max(page, 1)));
      break;
    default:
      break;
  }
}

void GridWidget::wheelEvent(QWheelEvent* event) {
  HideTitleTip();
  // Deltas are summed, so that the small steps of a fine-grained wheel or
  // a touchpad add up to lines instead of each rounding to none.
  wheelAccumulator_ += event->angleDelta().y() * (m_nRowsPerWheelNotch == -1 ? 1 : m_nRowsPerWheelNotch);
  const int steps = wheelAccumulator_ / 120;
  // The remainder keeps its sign, as integer division truncates toward zero: -200 gives -1 step
  // and leaves -80.
  wheelAccumulator_ -= steps * 120;
  if (m_nRowsPerWheelNotch == -1) {
    // A forward wheel gives a positive delta, and so scrolls up.
    ScrollPages(Qt::Vertical, -steps);
  } else {
    ScrollLines(Qt::Vertical, -steps);
  }
  event->accept();
}

void GridWidget::scrollContentsBy(int dx, int dy) {
  HideTitleTip();
  // Read straight from layout_, before syncing, so it still holds the old position; Layout() would
  // sync first.
  const CCellID before = layout_.TopLeftScrolledCell();
  SyncLayout();
  if (layout_.TopLeftScrolledCell() == before) {
    return;  // the thumb moved within a row: the same cells show
  }
  // Only the scrolled part moves; the fixed rows stay on a vertical scroll.
  const QRect all = viewport()->rect();
  // dx 0 means a vertical scroll, so the fixed rows above are left alone; dy 0 likewise spares the
  // fixed columns.
  if (dx == 0) {
    viewport()->update(all.adjusted(0, layout_.FixedRowsHeight(), 0, 0));
  } else if (dy == 0) {
    viewport()->update(all.adjusted(layout_.FixedColumnsWidth(), 0, 0, 0));
  } else {
    viewport()->update();
  }
}

void GridWidget::BringCellIntoView(int row, int col) {
  if (!grid_.m_bDrawingOn || !grid_.IsValid(row, col)) {
    return;
  }
  if (sizesDirty_) {
    FlushSizes();
  }
  const CCellSpan span = VisibleSpan();
  // Counts only rows or columns with size, as LinesTarget steps over hidden ones; e.g. maxCol 5,
  // col 8, column 7 of width 0: 2 lines.
  const auto shown = [&](bool vertical, int from, int to) {
    int lines = 0;
    for (int k = from; k <= to; ++k) {
      if ((vertical ? grid_.GetRowHeight(k) : grid_.GetColumnWidth(k)) > 0) ++lines;
    }
    return lines;
  };
  // A fixed row or column never scrolls, so only the scrollable axis is moved.
  if (col >= grid_.GetFixedColumnCount()) {
    if (col > span.maxCol) {
      ScrollLines(Qt::Horizontal, shown(false, span.maxCol + 1, col));
    } else if (col < span.minCol) {
      ScrollLines(Qt::Horizontal, -shown(false, col, span.minCol - 1));
    }
  }
  if (row >= grid_.GetFixedRowCount()) {
    if (row > span.maxRow) {
      ScrollLines(Qt::Vertical, shown(true, span.maxRow + 1, row));
    } else if (row < span.minRow) {
      ScrollLines(Qt::Vertical, -shown(true, row, span.minRow - 1));
    }
  }
  // A cell cut by the far edge moves in whole; bounded by the cells there are.
  for (int guard = grid_.GetColumnCount(); guard > 0; --guard) {
    QRect rect;
    // Stops when the cell ends inside the viewport, when its left edge already meets the fixed
    // columns (one more step would hide its start), or when nothing can scroll.
    if (!CellRect(row, col, &rect) || rect.right() < viewport()->width() ||
        rect.left() <= layout_.FixedColumnsWidth() || horizontalScrollBar()->maximum() == 0) {
      break;
    }
    const int before = horizontalScrollBar()->value();
    ScrollLines(Qt::Horizontal, 1);
    // A step that does not move the bar has reached the end of the range.
    if (horizontalScrollBar()->value() == before) break;
  }
  for (int guard = grid_.GetRowCount(); guard > 0; --guard) {
    QRect rect;
    if (!CellRect(row, col, &rect) || rect.bottom() < viewport()->height() || rect.top() <= layout_.FixedRowsHeight() ||
        verticalScrollBar()->maximum() == 0) {
      break;
    }
    const int before = verticalScrollBar()->value();
    ScrollLines(Qt::Vertical, 1);
    if (verticalScrollBar()->value() == before) break;
  }
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  layout_.Invalidate();
  UpdateScrollBars();
}

// --- Painting.

void GridWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  if (!grid_.m_bDrawingOn) {
    // With drawing off only the background is filled, so half-updated cells are never drawn.
    grid_.m_bPaintIdle = true;
    painter.fillRect(event->rect(), ToQColor(grid_.m_crGridBack));
    return;
  }
  // m_bPaintIdle is false only while the pass runs.
  grid_.m_bPaintIdle = false;
  SyncLayout();
  ApplyLook();
  // Qt's backing store is the off-screen bitmap: the pass never flickers.
  painter_.Paint(painter, event->rect());
  if (bandPosition_ >= 0) {
    const bool columns = grid_.GetMouseMode() == MOUSE_SIZING_COL;
    // XOR against white inverts the pixels under a 2-pixel band at bandPosition_, so the sizing
    // line shows on any cell colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QRect band = columns ? QRect(bandPosition_ - 1, 0, 2, viewport()->height())
                               : QRect(0, bandPosition_ - 1, viewport()->width(), 2);
    painter.fillRect(band, Qt::white);
  }
  grid_.m_bPaintIdle = true;
}

void GridWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    grid_.SetSystemColors(SystemColorsFrom(palette()));
    ApplyLook();
  } else if (event->type() == QEvent::FontChange) {
    const CellFont cellFont = FromQFont(font());
    // All four default cells take the new font, then the model repaints with it.
    for (CGridDefaultCell* cell :
         {&grid_.m_cellNormal, &grid_.m_cellFixedRow, &grid_.m_cellFixedCol, &grid_.m_cellCorner}) {
      cell->SetFont(cellFont);
    }
    grid_.Repaint();
  }
}

bool GridWidget::event(QEvent* event) {
  // Tab moves between cells while the grid wants it.
  if (event->type() == QEvent::KeyPress && m_bHandleTabKey) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(key->modifiers() & Qt::ControlModifier) &&
        grid_.IsValid(grid_.GetFocusCell())) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

bool GridWidget::focusNextPrevChild(bool next) {
  if (m_bHandleTabKey && grid_.IsValid(grid_.GetFocusCell())) {
    // Keeps focus in the grid while Tab moves between cells, matching event().
    return false;
  }
  return QAbstractScrollArea::focusNextPrevChild(next);
}

void GridWidget::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  // Only the hover-over-divider modes are reset; a sizing drag in progress keeps its mode.
  if (grid_.GetMouseMode() == MOUSE_OVER_COL_DIVIDE || grid_.GetMouseMode() == MOUSE_OVER_ROW_DIVIDE) {
    grid_.SetMouseMode(MOUSE_NOTHING);
    viewport()->unsetCursor();
  }
}

void GridWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  HideTitleTip();
}

}  // namespace lumvane
