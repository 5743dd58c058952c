#!/bin/sh
# Takes the tutorial's screenshots (docs/screens.md) from the repository root:
#   docs/screenshots/scripts/tutorial.sh [build/blockpuzzle]
# The tutorial ones start from empty preferences, as a first launch does.
set -e
BIN=${1:-build/blockpuzzle}
DIR=docs/screenshots/scripts
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

"$BIN" --headless --scene Game --prefs "$TMP/first.sqlite" --input "$DIR/tutorial-first-launch.txt"
sqlite3 "$TMP/menus.sqlite" "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
INSERT INTO prefs VALUES ('TUTORIALCOMPLETED','int',1), ('audioEnabled','string','1');"
"$BIN" --headless --scene Game --prefs "$TMP/menus.sqlite" --input "$DIR/screens-how-to-play.txt"
