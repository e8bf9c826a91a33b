#!/usr/bin/env bash
# Renders the album table as a person sees it, with Chinese album names in
# the CJK font the set-up installs: the list view (ticked rows, a sorted
# column, a cut-off name with its title tip) and the thumbnail view of the
# sample site's albums, to album-list.png and album-thumbnails.png, and the
# search window to album-search.png.
# Usage: scripts/render-album-table.sh [FOLDER]   (default: ./album-table-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-album-table-shots}")

build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target gui_render_album_table >/dev/null
program=$(realpath "$build")/tests/gui/gui_render_album_table

fc-list :lang=zh | grep -qi 'wqy\|noto.*cjk' || echo "warning: no CJK font found; Chinese names will not render" >&2
if command -v xvfb-run >/dev/null; then
  # A real X server: windows, fonts and the title tip as on a desktop.
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$out"
else
  QT_QPA_PLATFORM=offscreen "$program" "$out"
fi
echo "$out/album-list.png"
echo "$out/album-search.png"
echo "$out/album-thumbnails.png"
