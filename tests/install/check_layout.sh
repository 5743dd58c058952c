#!/usr/bin/env bash
# Checks an installed tree (a prefix such as /usr) for what a desktop needs:
#   tests/install/check_layout.sh PREFIX
set -euo pipefail
prefix=$1
fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing $prefix/$1"; fail=1; }; }
need bin/blockpuzzle
need share/blockpuzzle/assets/scenes/Game.json
need share/applications/blockpuzzle.desktop
for size in 32 48 64 128 256 512; do need "share/icons/hicolor/${size}x${size}/apps/blockpuzzle.png"; done
[ ! -e "$prefix/share/blockpuzzle/assets/scenes/Fixture.json" ] || { echo "the test scene was installed"; fail=1; }
grep -qx 'Exec=blockpuzzle' "$prefix/share/applications/blockpuzzle.desktop" || { echo "the desktop entry starts something else"; fail=1; }
exit "$fail"
