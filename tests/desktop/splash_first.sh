# The windowed game opens on the splash, which gives way to the game scene
# after its minimum time; the board then takes a drop.
python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.execute("INSERT INTO prefs VALUES ('TUTORIALCOMPLETED', 'int', 1)")
db.commit()
PY
start_game
sleep 0.5
[ "$(log_count 'Scene "Game" loaded')" -eq 0 ] || { echo "the splash was skipped"; cat "$work/log.txt"; exit 1; }
wait_for_log 'Scene "Game" loaded' 10
sleep 1.5   # the hand's deal animation
drag 360 1010 360 800   # low on the board: even a piece of five, lifted above the finger, stays on it
sleep 0.5
stop_game
[ "$(log_count "GAME CAN CONTINUE")" -gt 0 ] || { echo "the drop after the splash was not accepted"; cat "$work/log.txt"; exit 1; }
echo "splash, then the game"
