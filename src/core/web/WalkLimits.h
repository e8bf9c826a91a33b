#pragma once
// How far one reader walks, far above any real album or list: a site that
// answers every page with new addresses ends a walk here as at a last page,
// instead of filling memory. docs/web.md names the numbers.

namespace lumvane {

// List pages one walk reads (an album list, a Zhan archive with all its
// months, the picture list of one album).
inline constexpr int kMaxWalkPages = 5000;
// Albums one album list holds.
inline constexpr int kMaxListAlbums = 10000;
// Pictures one album's walk collects.
inline constexpr int kMaxAlbumPictures = 100000;

}  // namespace lumvane
