#!/usr/bin/env bash
# Renders the start-up shell's windows as a person sees them, with the CJK
# font the set-up installs: the splash (splash.png), the download-parameter
# and naming dialogs (download-settings.png, naming-settings.png), the
# naming help and the parameter error (naming-help.png,
# parameter-error.png) and the about box (about.png).
# Usage: scripts/render-shell-windows.sh [FOLDER]   (default: ./shell-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-shell-shots}")

build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target gui_render_shell_windows >/dev/null
program=$(realpath "$build")/tests/gui/gui_render_shell_windows

fc-list :lang=zh | grep -qi 'wqy\|noto.*cjk' || echo "warning: no CJK font found; Chinese texts will not render" >&2
if command -v xvfb-run >/dev/null; then
  # A real X server: window frames, the shaped splash and fonts as on a desktop.
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$out"
else
  QT_QPA_PLATFORM=offscreen "$program" "$out"
fi
for shot in splash download-settings naming-settings naming-help parameter-error about; do
  echo "$out/$shot.png"
done
