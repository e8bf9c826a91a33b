#!/usr/bin/env bash
# clang-tidy with the checked-in .clang-tidy over every source file of src/,
# by the compile commands of a build folder (default build/). Any finding
# fails: the configuration makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-2}
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$(pwd)/src/.*\.cpp$"
