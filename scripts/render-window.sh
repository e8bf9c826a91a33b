#!/usr/bin/env bash
# Renders the window program as a person sees it, with its Chinese texts in
# the CJK font the set-up installs, against the bundled sample site: the
# main window at start, with an album list, with counts of new pictures in
# its note column, as covers and during a download, the settings menu, the
# search window, the splash, the download and naming settings dialogs and
# the about box, one PNG file each.
# Usage: scripts/render-window.sh [FOLDER]   (default: ./window-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-window-shots}")

. scripts/render-lib.sh
program=$(render_program gui_render_window gui)

mkdir -p "$out"
# The program keeps its files in the current folder; a scratch one.
cd "$(mktemp -d)"
render_on_screen "$program" "$out"
ls "$out"/*.png
