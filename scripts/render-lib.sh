# Shared by the render-*.sh scripts (sourced from the repository's root):
# builds a rendering program and runs it on a screen with the CJK font.

# Builds target $1 (in tests/$2) in $BUILD_DIR (default build) and prints
# its path.
render_program() {
  local build=${BUILD_DIR:-build}
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" -j2 --target "$1" >/dev/null
  echo "$(realpath "$build")/tests/$2/$1"
}

# Runs program $1 with the output folder $2: under Xvfb (window frames,
# shaped windows and fonts as on a desktop) when it is there, else offscreen.
render_on_screen() {
  fc-list :lang=zh | grep -qi 'wqy\|noto.*cjk' || echo "warning: no CJK font found; Chinese texts will not render" >&2
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$1" "$2"
  else
    QT_QPA_PLATFORM=offscreen "$1" "$2"
  fi
}
