# The shop in a window with the mouse: from the main menu into the shop, a
# drag along the strip to a locked style, UNLOCK with enough points, and the
# home button back to the main menu.
python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", [("TUTORIALCOMPLETED", "int", 1), ("SPECIALPOINTS", "int", 500)])
db.commit()
PY
start_game --scene Game
sleep 1
tap 84 112          # pause
sleep 0.6
tap 360 680         # MAIN MENU
sleep 0.8
tap 120 830         # the shop button of the main menu
sleep 0.8
drag 460 640 260 640   # two styles along, held still before the release: no momentum
sleep 1.5
tap 360 1090        # UNLOCK
sleep 0.5
tap 84 118          # home: back to the main menu
sleep 0.5
stop_game
bought=$(pref BOUGHTITEMS)
points=$(pref SPECIALPOINTS)
case "$bought" in
    *,) ;;
    *) echo "nothing bought: BOUGHTITEMS \"$bought\""; cat "$work/log.txt"; exit 1 ;;
esac
[ "$points" -lt 500 ] || { echo "the price was not taken: $points points"; exit 1; }
echo "bought $bought for $(( 500 - points )) points"
