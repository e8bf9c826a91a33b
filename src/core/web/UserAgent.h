#pragma once
// The User-Agent every request of the program carries; lists for other
// download tools name it too, so that the site sees the same client.

namespace lumvane {

inline constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows NT 5.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/38.0.2125.104 Safari/537.36";

}  // namespace lumvane
