#!/bin/sh
# Redraws docs/screenshots/clear-effects.png from a saved game and an input
# script. Run from anywhere after building build/blockpuzzle.
set -e
here=$(dirname "$0")
root=$(cd "$here/../../.." && pwd)
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
sqlite3 "$prefs/prefs.sqlite" < "$here/clear-effects-prefs.sql"
cd "$root"
build/blockpuzzle --headless --scene Game --prefs "$prefs/prefs.sqlite" --input tests/effects/screenshot/clear-effects.input
