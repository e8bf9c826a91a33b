#pragma once
// What the grid tells its owner: the codes of GridWidget::GridNotify,
// with the values of the list-view notifications of the same role.

namespace lumvane {

enum GridNotifyCode : int {
  NM_CLICK = -2,            // left button released after a press on the grid
  NM_DBLCLK = -3,           // double-click on a cell
  NM_RCLICK = -5,           // right button released; (-1, -1) outside the cells
  LVN_ITEMCHANGING = -100,  // before a mouse or keyboard selection change
  LVN_ITEMCHANGED = -101,   // after it
  LVN_BEGINDRAG = -109,     // a drag of the selection starts
};

}  // namespace lumvane
