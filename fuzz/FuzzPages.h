#pragma once
// A page fetcher that hands out the fuzzer's pieces in turn, whatever
// address is asked for; a piece "!" is a failed fetch, and once the pieces
// are used up every fetch fails. Markers are applied as the real fetcher
// applies them.

#include <QByteArray>
#include <QList>

#include "web/PageFetcher.h"

namespace lumvane {

class FuzzPages : public PageFetcher {
 public:
  explicit FuzzPages(QList<QByteArray> pages) : pages_(std::move(pages)) {}

  bool FetchText(const QString& url, QString& text) override;
  void SetMarkers(const QByteArray& startMarker, const QByteArray& endMarker) override;
  int Fetches() const { return fetches_; }

 private:
  QList<QByteArray> pages_;
  QByteArray startMarker_;
  QByteArray endMarker_;
  int fetches_ = 0;
};

}  // namespace lumvane
