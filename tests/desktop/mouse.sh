# Mouse helpers for the desktop scenarios. Positions are given on the game's
# 720 x 1280 portrait screen, in pixels from its top-left corner, as they are
# read off a screenshot; the screen fills the window.

# returning_player: $work's prefs say the tutorial has appeared already, so a
# scenario about the game itself does not open on the first-launch tutorial
returning_player() {
    python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.execute("INSERT OR REPLACE INTO prefs VALUES ('TUTORIALCOMPLETED', 'int', 1)")
db.commit()
PY
}

# store_pref KEY KIND VALUE: one more preference in $work's prefs (after last_move_saved)
store_pref() {
    python3 - "$work/p.sqlite" "$1" "$2" "$3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
value = int(sys.argv[4]) if sys.argv[3] == "int" else sys.argv[4]
db.execute("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", (sys.argv[2], sys.argv[3], value))
db.commit()
PY
}

# last_move_saved: $work's prefs hold a saved game on the 11th game (score
# 1240, best 1560, tutorial seen) whose only move is the single block into the
# second cell of the top row; its hand is a single and two 3 x 3 squares
last_move_saved() {
    python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
late = ("1,Vertical x2;0,null;0,null;1,L Left - Down x3;1,L Left - Down x3;1,L Right - Up x2;1,Vertical x2;"
        "1,L Left - Down x3;1,Square x2;1,L Right - Up x2;1,Vertical x2;1,L Right - Up x2;1,Horizontal x5;0,null;"
        "1,Square x1;1,Square x2;0,null;0,null;1,Vertical x2;1,Square x1;0,null;1,Horizontal x3;0,null;"
        "1,L Left - Down x3;1,Vertical x2;1,Square x2;1,Vertical x4;0,null;1,L Right - Up x2;1,Horizontal x3;"
        "0,null;1,Vertical x4;1,Horizontal x5;1,Horizontal x5;1,Vertical x2;1,L Left - Down x3;0,null;"
        "1,Horizontal x3;1,Vertical x2;1,Horizontal x5;1,L Right - Up x2;1,Horizontal x3;0,null;0,null;"
        "1,Horizontal x5;1,L Right - Up x2;1,Horizontal x5;0,null;0,null;1,Square x1;0,null;1,Horizontal x5;"
        "1,Vertical x4;0,null;1,Horizontal x3;1,L Left - Down x3;1,Horizontal x3;0,null;0,null;1,Horizontal x3;"
        "0,null;1,Vertical x4;0,null;1,Vertical x4")
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", [
    ("playTimes", "int", 11), ("NUMBEROFGAMES", "int", 11), ("LAST_GRID_STATE", "string", late),
    ("LAST_SPAWNER_STATE", "string", "Square x1,Square x3,Square x3,"), ("LAST_SCORE", "int", 1240),
    ("LOAD_GAME_STATE", "int", 1), ("HIGHSCORE", "int", 1560), ("TUTORIALCOMPLETED", "int", 1)])
db.commit()
PY
}

# start_game [ARGS...]: the game in a window on $work's prefs, log and dump
start_game() {
    "$BINARY" --prefs "$work/p.sqlite" --log "$work/log.txt" --dump "$work/dump.json" "$@" &
    game_pid=$!
    local wid=""
    for _ in $(seq 1 600); do
        wid=$(xdotool search --name "Block Puzzle" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "no window"; kill "$game_pid"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$wid")"
}

# stop_game: closes the game as the desktop would, and waits for it to save
stop_game() {
    kill -TERM "$game_pid"
    wait "$game_pid"
}

screen_x() { echo $(( X + WIDTH * $1 / 720 )); }
screen_y() { echo $(( Y + HEIGHT * $1 / 1280 )); }

# tap X Y: a short click, as a finger's tap
tap() {
    xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"; sleep 0.15
    xdotool mousedown 1; sleep 0.1
    xdotool mouseup 1; sleep 0.2
}

# drag X1 Y1 X2 Y2: press, move in twenty steps, hold still, release
drag() {
    local x1 y1 x2 y2
    x1=$(screen_x "$1"); y1=$(screen_y "$2"); x2=$(screen_x "$3"); y2=$(screen_y "$4")
    xdotool mousemove "$x1" "$y1"; sleep 0.2
    xdotool mousedown 1; sleep 0.2
    for i in $(seq 1 20); do
        xdotool mousemove $(( x1 + (x2 - x1) * i / 20 )) $(( y1 + (y2 - y1) * i / 20 )); sleep 0.03
    done
    sleep 0.5
    xdotool mouseup 1; sleep 0.5
}

# log_count TEXT: how many lines of the game's log hold TEXT
log_count() { grep -cF -- "$1" "$work/log.txt" || true; }

# wait_for_log TEXT SECONDS [TIMES]: fails when TEXT does not reach the log
# (TIMES times, once by default) in time
wait_for_log() {
    for _ in $(seq 1 $(( $2 * 10 ))); do
        [ "$(log_count "$1")" -ge "${3:-1}" ] && return 0
        sleep 0.1
    done
    echo "\"$1\" did not reach the log ${3:-1} time(s) in $2 s"; cat "$work/log.txt"; exit 1
}

# wait_for_files SECONDS FILE...: waits until every FILE exists and is not empty
wait_for_files() {
    local seconds=$1; shift
    for _ in $(seq 1 $(( seconds * 10 ))); do
        local missing=0
        for f in "$@"; do [ -s "$f" ] || missing=1; done
        [ "$missing" -eq 0 ] && return 0
        sleep 0.1
    done
    return 0   # the caller's own check names what is missing
}

# watch_state: input-script lines for start_game's --input that have the game
# write its state dump to $work/state.json every 15 frames (four times a
# second at full speed) for ten minutes of frames, for wait_for_state
watch_state() { seq 15 15 36000 | sed "s#\$# dump $work/state.json#"; }

# wait_for_state SECONDS TEST [WHY]: fails, saying WHY, when TEST, a Python
# expression on the game's latest state dump (see watch_state), does not hold
# in two dumps in a row, of different frames, in time: what it waits for is
# then on screen and the game has run on from it. The platform's own screens
# (the leaderboard, the house adverts) are not in a dump. TEST sees the dump
# as `d` and these helpers:
#   active(PATH)             the object is in the scene and active
#   field(PATH, TYPE, NAME)  a field of the object's first TYPE component
#   pref(KEY)                a preference, None while unset
#   asked(CALL)              how many times the game asked the adverts for CALL ("interstitial.show")
#   logged(TEXT)             a recent line of the log holds TEXT
wait_for_state() {
    python3 - "$work/state.json" "$1" "$2" <<'PY' && return 0
import json, os, sys, time
path, seconds, test = sys.argv[1], float(sys.argv[2]), sys.argv[3]
deadline = time.monotonic() + seconds
seen, held_at = None, None   # (mtime, size) of the dump last read; frame it last held in
while time.monotonic() < deadline:
    time.sleep(0.1)
    try:
        stamp = (os.stat(path).st_mtime_ns, os.stat(path).st_size)
        if stamp == seen:
            continue
        with open(path) as f:
            d = json.load(f)   # a dump being written reads as broken: the next try takes it whole
        seen = stamp
    except (OSError, ValueError):
        continue
    objects = {o["path"]: o for o in d["objects"]}
    def active(p): return p in objects and objects[p]["active"]
    def field(p, kind, name):
        return next((c["fields"].get(name) for c in objects.get(p, {}).get("components", []) if c["type"] == kind), None)
    def pref(key): return d["prefs"].get(key)
    def asked(call): return d["services"]["ads"].count(call)
    def logged(text): return any(text in line for line in d["log"])
    if not eval(test):
        held_at = None
    elif held_at is None:
        held_at = d["frame"]
    elif d["frame"] != held_at:
        sys.exit(0)
sys.exit(1)
PY
    local why="the state did not come to $2 in $1 s"
    echo "${3:-$why}"; cat "$work/log.txt"; exit 1
}

# frames_on N: waits until the game has run N frames past every press sent so far
frames_on() {
    local now
    now=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['frame'])" "$work/state.json" 2>/dev/null || echo 0)
    wait_for_state 60 "d['frame'] >= $now + 15 + $1"
}

# pref KEY: a preference of the dump written at exit
pref() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['prefs'][sys.argv[2]])" "$work/dump.json" "$1"; }
