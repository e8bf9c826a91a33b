#!/usr/bin/env bash
# Renders the sign-in window on the sample site's sign-in page as a person
# sees it, with the CJK font the set-up installs: the form as it opens
# (sign-in-form.png), after a wrong password (sign-in-refused.png), and the
# signed-in page in a larger window (sign-in-done.png).
# Usage: scripts/render-sign-in.sh [FOLDER]   (default: ./sign-in-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-sign-in-shots}")

. scripts/render-lib.sh
program=$(render_program login_render_sign_in login)

# Chromium runs without its sandbox when started as root, and stays off the network.
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu --disable-background-networking --disable-component-update --no-first-run"
# Chromium writes its profile after the program's temporary folder is gone.
export TMPDIR=$(mktemp -d)
trap 'rm -rf "$TMPDIR"' EXIT
render_on_screen "$program" "$out"
