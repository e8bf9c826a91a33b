#pragma once
// A Zhan post: its first picture is the album's picture.

#include <QByteArray>
#include <QString>

namespace lumvane {

// What of a post page the reader asks the fetcher to keep.
inline constexpr char kZhanPostStartMarker[] = "id=\"main-wrap\"";
inline constexpr char kZhanPostEndMarker[] = "class=\"ccagreement\">";

// The first picture's address, or empty.
QString ParseZhanPostPage(const QString& text);

}  // namespace lumvane
