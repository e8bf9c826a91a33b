#pragma once
// Measures cell texts with the fonts the window paints them in.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <memory>

#include "table/TextMeasurer.h"

namespace lumvane {

class QtTextMeasurer : public TextMeasurer {
 public:
  // `messageFont`: the font default cells start with (the application's).
  explicit QtTextMeasurer(const QFont& messageFont);

  QSize TextExtent(const QString& text, const CellFont& font) const override;
  QSize WrappedTextExtent(const QString& text, const CellFont& font, int width) const override;
  int LineExtentHeight(const CellFont& font) const override;
  CellFont MessageFont() const override { return messageFont_; }

 private:
  const QFontMetrics& Metrics(const CellFont& font) const;

  CellFont messageFont_;
  // Building metrics for a font is far dearer than measuring with them.
  mutable QHash<QString, std::shared_ptr<QFontMetrics>> metrics_;
  // Cells almost always share one font: the last one is kept at hand.
  mutable CellFont lastFont_;
  mutable std::shared_ptr<QFontMetrics> lastMetrics_;
};

}  // namespace lumvane
