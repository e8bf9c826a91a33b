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

. scripts/render-lib.sh
program=$(render_program gui_render_shell_windows gui)

render_on_screen "$program" "$out"
for shot in splash download-settings naming-settings naming-help parameter-error about; do
  echo "$out/$shot.png"
done
