#!/usr/bin/env bash
# Renders the sign-in window on the sample site's sign-in page as a person
# sees it, with the CJK font the set-up installs: the form as it opens
# (sign-in-form.png), after a wrong password (sign-in-refused.png), and the
# signed-in page in a larger window (sign-in-done.png).
# Usage: scripts/render-sign-in.sh [FOLDER]   (default: ./sign-in-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-sign-in-shots}")

build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target login_render_sign_in >/dev/null
program=$(realpath "$build")/tests/login/login_render_sign_in

fc-list :lang=zh | grep -qi 'wqy\|noto.*cjk' || echo "warning: no CJK font found; Chinese texts will not render" >&2
# Chromium runs without its sandbox when started as root, and stays off the network.
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu --disable-background-networking --disable-component-update --no-first-run"
# Chromium writes its profile after the program's temporary folder is gone.
export TMPDIR=$(mktemp -d)
trap 'rm -rf "$TMPDIR"' EXIT
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$out"
else
  QT_QPA_PLATFORM=offscreen "$program" "$out"
fi
