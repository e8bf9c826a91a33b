#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine (as root), builds, then
# runs the demo download (`demo`) or every test (`test`).
set -euo pipefail
cd "$(dirname "$0")/.."

job=${1:-}
case "$job" in
  demo | test) ;;
  *) echo "usage: $0 demo|test" >&2; exit 1 ;;
esac

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-webengine-dev
  libqt6webenginewidgets6 libcurl4-openssl-dev zlib1g-dev xvfb xauth fonts-wqy-microhei
  openssl curl)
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
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build -j "$jobs"

if [ "$job" = demo ]; then
  # The demo's folder is its program folder: soft.dat and cookies.txt go there too.
  mkdir -p demo
  cd demo
  ../build/src/cli/lumvane-cli demo
  exit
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

run_suite() { ctest --test-dir build --output-on-failure -j "$jobs"; }

# The whole suite under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer.
asan() {
  cmake -G Ninja -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DLUMVANE_SANITIZE="address;undefined"
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
}

# ThreadSanitizer on the tests whose code runs threads of its own: the
# jobs, the engine, the HTTP client and the window's port.
tsan_tests='^(app_(job_exclusion|closing)|download_(engine|engine_report|job|job_timing|stop|outcomes|albums_side_by_side)|catalogue_album_list_job|web_(http_server|url_source|http_session|transfer_timing|transfer_failures|transfer_bounds)|gui_port.*)$'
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

# clang-tidy with the checked-in .clang-tidy over every source of src/.
tidy() { bash scripts/tidy.sh build "$jobs"; }

stage "tests" run_suite
stage "AddressSanitizer and UndefinedBehaviorSanitizer" asan
stage "ThreadSanitizer" tsan
stage "fuzzing" fuzz
stage "clang-tidy" tidy
