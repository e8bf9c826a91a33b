#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine (as root), builds, then
# runs the demo download (`demo`) or every test, sanitizer, static analysis
# and fuzz stage (`test`, docs/testing.md).
set -euo pipefail
cd "$(dirname "$0")/.."

job=${1:-}
case "$job" in
  demo | test) ;;
  *) echo "usage: $0 demo|test" >&2; exit 1 ;;
esac

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-webengine-dev
  libqt6webenginewidgets6 libcurl4-openssl-dev zlib1g-dev xvfb xauth fonts-wqy-microhei
  openssl curl libsqlite3-dev desktop-file-utils appstream libxcb1-dev aria2)
# The test command also builds with clang (libFuzzer, its sanitizer
# runtimes) and runs clang-tidy; ccache makes its four builds cheaper.
if [ "$job" = test ]; then
  packages+=(clang libclang-rt-14-dev clang-tidy ccache)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# Two jobs at a time at most: the machines are shared.
jobs=$(nproc)
((jobs > 2)) && jobs=2
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Objects are reused by any clone of the sources on this machine.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
fi

if [ "$job" = demo ]; then
  cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
  cmake --build build -j "$jobs"
  # The demo's folder is its program folder: soft.dat and cookies.txt go there too.
  mkdir -p demo
  cd demo
  ../build/src/cli/lumvane-cli demo
  # With a desktop to show it on, the window opens next on the same site.
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Opening the window on the sample site (build/src/gui/lumvane --demo)..."
    ../build/src/gui/lumvane --demo
  else
    echo "On a desktop, open the window on the sample site with: build/src/gui/lumvane --demo"
  fi
  exit
fi

# The test builds share the machine's disk with others; say so early when
# it looks too small rather than fail in a link half an hour later.
free_mb=$(df -Pm . | awk 'NR == 2 { print $4 }')
if ((free_mb < 5000)); then
  echo "warning: ${free_mb} MB free on this disk; the test builds need about 4 GB" >&2
fi

# Each stage says how long it took; docs/testing.md keeps the figures.
stage() {
  local name=$1
  shift
  local started=$SECONDS
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - started)) s"
}

# The whole suite, under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer: a plain build's run would repeat it without
# the checks (docs/testing.md).
asan() {
  cmake -G Ninja -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DLUMVANE_SANITIZE="address;undefined"
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
}

# ThreadSanitizer on the tests whose code runs threads of its own: the
# jobs, the engine, the HTTP client and the window's port.
tsan_tests='^(app_(job_exclusion|closing|startup_thread)|download_(engine|engine_report|job|job_timing|stop|outcomes|albums_side_by_side)|catalogue_album_list_job|web_(http_server|url_source|http_session|transfer_timing|transfer_failures|transfer_bounds)|gui_(qtdialogport|windowendtoend|viewconversion))$'
tsan() {
  cmake -G Ninja -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DLUMVANE_SANITIZE=thread
  local targets
  targets=$(ctest --test-dir build-tsan -N -R "$tsan_tests" | sed -n 's/^ *Test *#[0-9]*: //p')
  # shellcheck disable=SC2086
  cmake --build build-tsan -j "$jobs" --target $targets
  ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R "$tsan_tests"
}

# Every fuzz target for a short fixed time from its seeds.
fuzz() {
  cmake -G Ninja -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_COMPILER=clang++ -DLUMVANE_FUZZ=ON -DLUMVANE_BUILD_TESTS=OFF -DLUMVANE_BUILD_GUI=OFF
  cmake --build build-fuzz -j "$jobs" --target lumvane_fuzzers
  ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz
}

# clang-tidy over every source file of src/, with the sanitizer build's
# compile commands and generated files.
tidy() {
  bash scripts/tidy.sh build-asan "$jobs"
}

stage "the suite under AddressSanitizer and UndefinedBehaviorSanitizer" asan
stage "clang-tidy" tidy
stage "ThreadSanitizer" tsan
stage "fuzzing" fuzz
