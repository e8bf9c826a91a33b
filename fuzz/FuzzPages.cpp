/*
 * Each fetch takes the next piece whatever the address, fails on "!" or past the end, and cuts the
 * page at the last markers set before decoding it as UTF-8.
 */
#include "FuzzPages.h"

#include "web/BodyMarkers.h"

namespace lumvane {

bool FuzzPages::FetchText(const QString& /*url*/, QString& text) {
  text.clear();
  if (fetches_ >= pages_.size()) return false;
  QByteArray page = pages_[fetches_++];
  if (page == "!") return false;
  DropThroughStartMarker(page, startMarker_);
  CutAtEndMarker(page, endMarker_);
  text = QString::fromUtf8(page);
  return true;
}

void FuzzPages::SetMarkers(const QByteArray& startMarker, const QByteArray& endMarker) {
  startMarker_ = startMarker;
  endMarker_ = endMarker;
}

}  // namespace lumvane
