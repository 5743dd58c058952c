#!/bin/sh
# Takes the screenshots of the screens (docs/screens.md) from the repository root:
#   docs/screenshots/scripts/screens.sh [build/blockpuzzle]
# Each run starts from a saved game written straight into a fresh preferences file.
set -e
BIN=${1:-build/blockpuzzle}
DIR=docs/screenshots/scripts
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# prefs FILE BOARD HAND SCORE: a pending saved game on the 11th game, best 1560
prefs() {
    sqlite3 "$1" "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
INSERT INTO prefs VALUES ('playTimes','int',11), ('NUMBEROFGAMES','int',11), ('LAST_GRID_STATE','string','$2'),
  ('LAST_SPAWNER_STATE','string','$3'), ('LAST_SCORE','int',$4), ('LOAD_GAME_STATE','int',1),
  ('HIGHSCORE','int',1560), ('scoreBest','int',1560), ('audioEnabled','string','1'), ('TUTORIALCOMPLETED','int',1);"
}

# The lower half of the board built up; a hand that fits.
MID='0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;1,Square x2;1,Square x2;0,null;0,null;0,null;1,Square x2;0,null;0,null;1,Square x2;1,Square x2;1,Square x2;0,null;0,null;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2'
# A late board whose only move is the single block into the second cell of the top row.
LATE='1,Vertical x2;0,null;0,null;1,L Left - Down x3;1,L Left - Down x3;1,L Right - Up x2;1,Vertical x2;1,L Left - Down x3;1,Square x2;1,L Right - Up x2;1,Vertical x2;1,L Right - Up x2;1,Horizontal x5;0,null;1,Square x1;1,Square x2;0,null;0,null;1,Vertical x2;1,Square x1;0,null;1,Horizontal x3;0,null;1,L Left - Down x3;1,Vertical x2;1,Square x2;1,Vertical x4;0,null;1,L Right - Up x2;1,Horizontal x3;0,null;1,Vertical x4;1,Horizontal x5;1,Horizontal x5;1,Vertical x2;1,L Left - Down x3;0,null;1,Horizontal x3;1,Vertical x2;1,Horizontal x5;1,L Right - Up x2;1,Horizontal x3;0,null;0,null;1,Horizontal x5;1,L Right - Up x2;1,Horizontal x5;0,null;0,null;1,Square x1;0,null;1,Horizontal x5;1,Vertical x4;0,null;1,Horizontal x3;1,L Left - Down x3;1,Horizontal x3;0,null;0,null;1,Horizontal x3;0,null;1,Vertical x4;0,null;1,Vertical x4'

prefs "$TMP/menus.sqlite" "$MID" "L Left - Down x3,Horizontal x3,Square x2," 460
"$BIN" --headless --scene Game --prefs "$TMP/menus.sqlite" --input "$DIR/screens-menus.txt"
# A best of 460, so the first move of the restored game beats it.
prefs "$TMP/best.sqlite" "$MID" "L Left - Down x3,Horizontal x3,Square x2," 460
sqlite3 "$TMP/best.sqlite" "UPDATE prefs SET value = 460 WHERE key IN ('HIGHSCORE', 'scoreBest');"
"$BIN" --headless --scene Game --prefs "$TMP/best.sqlite" --input "$DIR/screens-new-best.txt"
prefs "$TMP/over.sqlite" "$LATE" "Square x1,Square x3,Square x3," 1240
"$BIN" --headless --scene Game --prefs "$TMP/over.sqlite" --input "$DIR/screens-game-over.txt"
prefs "$TMP/video.sqlite" "$LATE" "Square x1,Square x3,Square x3," 1240
"$BIN" --headless --scene Game --prefs "$TMP/video.sqlite" --input "$DIR/screens-watch-video.txt"
prefs "$TMP/shop.sqlite" "$MID" "L Left - Down x3,Horizontal x3,Square x2," 460
sqlite3 "$TMP/shop.sqlite" "INSERT INTO prefs VALUES ('SPECIALPOINTS','int',420), ('BOUGHTITEMS','string','SUNSET,');"
"$BIN" --headless --scene Game --prefs "$TMP/shop.sqlite" --input "$DIR/screens-shop.txt"
# The splash as the game opens, its bar part filled.
"$BIN" --headless --prefs "$TMP/menus.sqlite" --frames 5 --screenshot docs/screenshots/splash.png

# The house adverts belong to the window (headless runs script their ads), so
# these three run in a window under Xvfb, with loads that take no time.
window() { xvfb-run -a -s "-screen 0 800x1000x24" "$BIN" --scene Game --ads-delay 0 "$@"; }
prefs "$TMP/banner.sqlite" "$MID" "L Left - Down x3,Horizontal x3,Square x2," 460
window --prefs "$TMP/banner.sqlite" --input "$DIR/house-banner.txt"
prefs "$TMP/interstitial.sqlite" "$MID" "L Left - Down x3,Horizontal x3,Square x2," 460
window --prefs "$TMP/interstitial.sqlite" --input "$DIR/house-interstitial.txt"
prefs "$TMP/house-video.sqlite" "$LATE" "Square x1,Square x3,Square x3," 1240
window --prefs "$TMP/house-video.sqlite" --input "$DIR/house-video.txt"
