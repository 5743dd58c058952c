#!/usr/bin/env bash
# Runs one desktop scenario in a real window under Xvfb:
#   tests/desktop/xvfb_session.sh BINARY SCENARIO
# The scenario is sourced with the mouse helpers of mouse.sh and a fresh
# folder in $work; it fails the test by exiting non-zero. The X server keeps
# running when the game, its only client, quits (-noreset), as a desktop does:
# otherwise it resets then, and a game started again at that moment finds no
# display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export BINARY="$1" SCENARIO="$here/$2" HELPERS="$here/mouse.sh"
work=$(mktemp -d)
export work
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 800x1000x24 -noreset" bash -c 'set -euo pipefail; source "$HELPERS"; source "$SCENARIO"'
