# Three fresh installs of the windowed game, each started once without
# --seed: the generator is seeded from the clock, so they are not all dealt
# the same first hand and the same board of the tutorial-free first game.
hands=()
for run in 1 2 3; do
    rm -f "$work"/p.sqlite* "$work/dump.json" "$work/log.txt"
    python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.execute("INSERT INTO prefs VALUES ('TUTORIALCOMPLETED', 'int', 1)")
db.commit()
PY
    start_game --scene Game
    sleep 1
    stop_game
    hands+=("$(pref LAST_SPAWNER_STATE)")
    echo "run $run: ${hands[-1]}"
done
if [ "${hands[0]}" = "${hands[1]}" ] && [ "${hands[1]}" = "${hands[2]}" ]; then
    echo "three fresh installs were dealt the same hand"
    exit 1
fi
# --seed still makes a windowed run repeatable.
seeded=()
for run in 1 2; do
    rm -f "$work"/p.sqlite* "$work/dump.json"
    start_game --scene Game --seed 7
    sleep 1
    stop_game
    seeded+=("$(pref LAST_SPAWNER_STATE)")
done
[ "${seeded[0]}" = "${seeded[1]}" ] || { echo "--seed 7 dealt ${seeded[0]} and then ${seeded[1]}"; exit 1; }
echo "fresh installs dealt different hands; --seed 7 dealt ${seeded[0]} twice"
