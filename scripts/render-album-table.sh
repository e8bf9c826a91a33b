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

. scripts/render-lib.sh
program=$(render_program gui_render_album_table gui)

render_on_screen "$program" "$out"
echo "$out/album-list.png"
echo "$out/album-search.png"
echo "$out/album-thumbnails.png"
