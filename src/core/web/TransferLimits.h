#pragma once
// Bounds of every transfer and page body, so that no server can hold a
// transfer or the program's memory without end. docs/web.md explains them.

#include <QtGlobal>

namespace lumvane {

// A page body (no output file) may hold at most this many bytes, as it
// arrived and again once inflated.
inline constexpr qsizetype kMaxPageBody = qsizetype(64) << 20;

// A body that arrives slower than this, measured over windows as long as
// the request's read time-out, fails as a time-out.
inline constexpr qint64 kMinBodyBytesPerSecond = 1024;

}  // namespace lumvane
