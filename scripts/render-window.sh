#!/usr/bin/env bash
# Renders the window program as a person sees it, with its Chinese texts in
# the CJK font the set-up installs, against the bundled sample site: the
# main window at start, with an album list, as covers and during a
# download, the search window, the splash, the download and naming settings
# dialogs and the about box, one PNG file each.
# Usage: scripts/render-window.sh [FOLDER]   (default: ./window-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-window-shots}")

build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target gui_render_window >/dev/null
program=$(realpath "$build")/tests/gui/gui_render_window

fc-list :lang=zh | grep -qi 'wqy\|noto.*cjk' || echo "warning: no CJK font found; Chinese texts will not render" >&2
mkdir -p "$out"
# The program keeps its files in the current folder; a scratch one.
cd "$(mktemp -d)"
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$out"
else
  QT_QPA_PLATFORM=offscreen "$program" "$out"
fi
ls "$out"/*.png
