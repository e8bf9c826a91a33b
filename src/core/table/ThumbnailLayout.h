#pragma once
// The album table as a wall of covers: six cells a row, each the album's
// cover above "number.name". The view conversion and the album-list job
// fill it; the window paints it.

#include <QString>

namespace lumvane {

class CMyGridCtrl;

inline constexpr int kThumbnailsPerRow = 6;
inline constexpr int kThumbnailCellWidth = 113;
inline constexpr int kThumbnailCellHeight = 120;
// Room under a cover before the row is fitted to its cells.
inline constexpr int kThumbnailRowHeight = kThumbnailCellHeight + 10;

// Empties the table for the thumbnail view: no header, no rows, six
// columns as wide as a cover and its margins, cells selected one by one.
void PrepareThumbnailTable(CMyGridCtrl& table);
// Shows album `index` (0-based, in list order) in its cell, appending rows
// as needed: the picture `image` of the table's image list (-1: none)
// above the text "index + 1.name"; the cell's data is `index`. False when
// the cell cannot be had.
bool ShowThumbnailCell(CMyGridCtrl& table, int index, const QString& name, int image);

}  // namespace lumvane
