#!/bin/sh
# The store screenshots of one press of K (docs/tools.md), from the repository root:
#   docs/screenshots/scripts/store.sh [build/blockpuzzle]
# A game in progress is restored from a fresh preferences file; the pictures
# land in docs/screenshots/store/listing/<size>/0.png.
set -e
BIN=$(realpath "${1:-build/blockpuzzle}")
OUT=docs/screenshots/store
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

MID='0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;0,null;1,Square x2;1,Square x2;0,null;0,null;0,null;1,Square x2;0,null;0,null;1,Square x2;1,Square x2;1,Square x2;0,null;0,null;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;1,Square x2;0,null;1,Square x2;1,Square x2;1,Square x2'
sqlite3 "$TMP/store.sqlite" "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
INSERT INTO prefs VALUES ('playTimes','int',11), ('NUMBEROFGAMES','int',11), ('LAST_GRID_STATE','string','$MID'),
  ('LAST_SPAWNER_STATE','string','L Left - Down x3,Horizontal x3,Square x2,'), ('LAST_SCORE','int',460), ('LOAD_GAME_STATE','int',1),
  ('HIGHSCORE','int',1560), ('scoreBest','int',1560), ('audioEnabled','string','1'), ('TUTORIALCOMPLETED','int',1);"
printf '40 key k\n55 quit\n' > "$TMP/press-k.txt"
rm -rf "$OUT/listing"
mkdir -p "$OUT"
cd "$OUT"
"$BIN" --headless --scene Game --prefs "$TMP/store.sqlite" --input "$TMP/press-k.txt"
