#pragma once
// A stand-in for the view conversion: the thumbnail view of albums of the
// bundled sample site, their covers made from the site's own picture bytes.

#include <QStringList>

namespace lumvane {
class CMyGridCtrl;
class GridPixmapList;
}  // namespace lumvane

namespace lumvane::tests {

// Names of the first `count` albums of a sample-site user that has them.
QStringList SampleAlbumNames(int count);
// Empties `table` for the thumbnail view and shows the first `count`
// albums with their covers added to `images`, then fits the rows.
void ShowSampleThumbnails(CMyGridCtrl& table, GridPixmapList& images, int count);

}  // namespace lumvane::tests
