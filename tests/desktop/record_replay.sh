# A session recorded in the window (two drags, one of them clearing the top
# row, a pause and back with Escape) replays headless to the same dump, byte
# for byte but for the log (the window logs its own lines).
python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
row = ["1,Square x1", "0,null"] + ["1,Square x1"] * 6   # the top row waits for its second cell
board = ";".join(row + ["0,null"] * 56)
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", [
    ("LAST_GRID_STATE", "string", board), ("LAST_SPAWNER_STATE", "string", "Square x1,Square x1,Square x1,"),
    ("LAST_SCORE", "int", 7), ("LOAD_GAME_STATE", "int", 1), ("TUTORIALCOMPLETED", "int", 1)])
db.commit()
PY
start_game --scene Game --record "$work/session.rec"
sleep 1.5
drag 140 1010 210 495      # the single block into the gap: the row clears
drag 360 1010 360 700
xdotool key Escape; sleep 0.5
xdotool key Escape; sleep 0.5
stop_game
[ "$(pref LAST_SCORE)" -ge 18 ] || { echo "no clear: score $(pref LAST_SCORE)"; cat "$work/log.txt"; exit 1; }

"$BINARY" --headless --replay "$work/session.rec" --dump "$work/replayed.json" 2>"$work/replay.txt" ||
    { echo "the replay failed"; cat "$work/replay.txt"; exit 1; }
grep -q "Replay: the same end as the recorded session" "$work/replay.txt" || { cat "$work/replay.txt"; exit 1; }
python3 - "$work/dump.json" "$work/replayed.json" <<'PY'
import json, sys
recorded, replayed = (json.load(open(f)) for f in sys.argv[1:3])
for d in (recorded, replayed): d.pop("log")
if json.dumps(recorded) != json.dumps(replayed):
    print("the replay differs in", [k for k in recorded if recorded[k] != replayed.get(k)]); sys.exit(1)
PY
echo "recorded session replayed to the same dump ($(grep -c . "$work/session.rec") lines)"
