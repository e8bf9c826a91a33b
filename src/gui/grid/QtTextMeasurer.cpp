/*
 * Gives the table its text sizes through QFontMetrics built from each CellFont. Every measurement
 * goes through Metrics, which first checks the font used last and then a hash of metrics keyed by
 * family, point size, weight and italic. It builds and stores a new QFontMetrics only for a font
 * it has not seen before. The cache only grows, and the reference it returns stays valid while the
 * shared pointer it came from is still held.
 */
#include "grid/QtTextMeasurer.h"

#include <QStringList>

#include "grid/CellFonts.h"

namespace lumvane {

QtTextMeasurer::QtTextMeasurer(const QFont& messageFont) : messageFont_(FromQFont(messageFont)) {}

// The last-used check compares whole CellFont values, so it can only hit after at least one lookup
// has filled lastMetrics_.
const QFontMetrics& QtTextMeasurer::Metrics(const CellFont& font) const {
  if (lastMetrics_ && font == lastFont_) {
    return *lastMetrics_;
  }
  // The key joins family, size and weight with '|' and ends in "|i" or "|". Fonts that differ only
  // in italic therefore get separate entries.
  const QString key = font.family + u'|' + QString::number(font.pointSize) + u'|' + QString::number(font.weight) +
                      (font.italic ? u"|i" : u"|");
  auto found = metrics_.find(key);
  if (found == metrics_.end()) {
    found = metrics_.insert(key, std::make_shared<QFontMetrics>(ToQFont(font)));
  }
  lastFont_ = font;
  lastMetrics_ = found.value();
  return *lastMetrics_;
}

int QtTextMeasurer::LineExtentHeight(const CellFont& font) const { return Metrics(font).height(); }

QSize QtTextMeasurer::TextExtent(const QString& text, const CellFont& font) const {
  const QFontMetrics& metrics = Metrics(font);
  return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QSize QtTextMeasurer::WrappedTextExtent(const QString& text, const CellFont& font, int width) const {
  // The 1 << 24 height makes the box tall enough that the wrapped text is never cut. A zero or
  // negative width is raised to 1, which makes each word its own line.
  return Metrics(font).boundingRect(QRect(0, 0, std::max(width, 1), 1 << 24), Qt::TextWordWrap, text).size();
}

}  // namespace lumvane
