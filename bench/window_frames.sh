#!/usr/bin/env bash
# Frame times and memory in the window under Xvfb, as a player starts the
# game: the splash, then a saved game whose next drop (a 2 x 2 square into the
# top-left corner) clears two rows and two columns at once. An input script
# drags the square there over 20 frames; the clear's effects play out.
#   bench/window_frames.sh BINARY [RUNS] [BASELINE_BINARY]
# Per run, from the game's frame log (BLOCKPUZZLE_FRAME_LOG): the first
# frame's work, the worst frame of the drag and of the clear (the 60 frames
# after the drop), the worst frame anywhere after the first; the peak memory
# (VmHWM); and for both the game and a baseline build (an older build without
# the log, given SDL_RENDER_DRIVER=software, which presents every frame) the
# longest gap between two presents during the drag and the clear, from
# bench/present_probe.c. Prints medians and min-max.
set -euo pipefail
binary=$(realpath "$1"); runs=${2:-5}; base=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/present_probe.so" "$here/present_probe.c" -ldl
drag=200
cat >"$work/play.txt" <<SCRIPT
$drag drag 0 140 270 180 748 20
$((drag + 120)) quit
SCRIPT
python3 - "$work/four.sqlite" <<'PY'
import sqlite3, sys
# rows 0 and 1 full but their first two cells, columns 0 and 1 full below them
cells = ";".join("1,Square x1" if (r < 2 and c >= 2) or (r >= 2 and c < 2) else "0,null" for r in range(8) for c in range(8))
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", [
    ("TUTORIALCOMPLETED", "int", 1), ("playTimes", "int", 3), ("NUMBEROFGAMES", "int", 3),
    ("LAST_GRID_STATE", "string", cells), ("LAST_SPAWNER_STATE", "string", "Square x2,Square x1,Square x3,"),
    ("LAST_SCORE", "int", 100), ("LOAD_GAME_STATE", "int", 1), ("HIGHSCORE", "int", 500)])
db.commit()
PY
export BINARY="$binary" BASE="$base" RUNS="$runs" WORK="$work" DRAG="$drag"
unset SDL_RENDER_DRIVER
xvfb-run -a -s "-screen 0 800x1000x24" bash -c '
# play BINARY OUT: one game; its frame log in OUT.log, its peak memory (MB) appended to OUT.mem
play() {
    cp "$WORK/four.sqlite" "$WORK/p.sqlite"; rm -f "$WORK/frames.log" "$2.presents"
    PRESENT_LOG="$2.presents" LD_PRELOAD="$WORK/present_probe.so" BLOCKPUZZLE_FRAME_LOG="$WORK/frames.log" \
        "$1" --prefs "$WORK/p.sqlite" --input "$WORK/play.txt" >/dev/null 2>&1 &
    local pid=$! hwm=0 now
    while kill -0 "$pid" 2>/dev/null; do
        now=$(awk "/VmHWM/ {print \$2}" "/proc/$pid/status" 2>/dev/null || echo 0)
        [ -n "$now" ] && [ "$now" -gt "$hwm" ] && hwm=$now
        sleep 0.05
    done
    wait "$pid" || true
    echo "scale=1; $hwm / 1024" | bc >>"$2.mem"
    [ -s "$WORK/frames.log" ] && cp "$WORK/frames.log" "$2.log" || true
}
# worst FROM TO: the longest frame of the log in frames FROM..TO
worst() { awk -v a="$1" -v b="$2" "\$2 >= a && \$2 <= b && \$4 > m {m = \$4} END {printf \"%.1f\n\", m}" "$WORK/game.log"; }
# game_gap FROM TO: the game'"'"'s longest gap before a present in frames FROM..TO (its log says which frame presented when)
# (only after a frame that presented too: an unchanged frame that was not drawn is no wait)
game_gap() { awk -v a="$1" -v b="$2" "\$7 { if (\$2 >= a && \$2 <= b && \$2 == f + 1 && (\$7 - last) / 1e6 > m) m = (\$7 - last) / 1e6; last = \$7; f = \$2 } END {printf \"%.1f\n\", m}" "$WORK/game.log"; }
# base_gap FROM TO: the same for a build that presents every frame: present N is frame N
base_gap() { awk -v a="$1" -v b="$2" "NR >= a && NR <= b && last && (\$1 - last) / 1e6 > m {m = (\$1 - last) / 1e6} {last = \$1} END {printf \"%.1f\n\", m}" "$WORK/base.presents"; }
for i in $(seq "$RUNS"); do
    play "$BINARY" "$WORK/game"
    worst 1 1 >>"$WORK/first.t"
    worst "$DRAG" $((DRAG + 21)) >>"$WORK/drag.t"
    worst $((DRAG + 22)) $((DRAG + 82)) >>"$WORK/clear.t"
    worst 2 1000000 >>"$WORK/later.t"
    game_gap "$DRAG" $((DRAG + 82)) >>"$WORK/gap.t"
    if [ -n "$BASE" ]; then
        SDL_RENDER_DRIVER=software play "$BASE" "$WORK/base"
        base_gap "$DRAG" $((DRAG + 82)) >>"$WORK/basegap.t"
    fi
done
stats() { sort -n | awk "{a[NR]=\$1} END {printf \"median %s (%s-%s)\", a[int((NR+1)/2)], a[1], a[NR]}"; }
echo "first frame:       $(stats <"$WORK/first.t") ms"
echo "worst of the drag: $(stats <"$WORK/drag.t") ms"
echo "worst of the clear: $(stats <"$WORK/clear.t") ms"
echo "worst after the first: $(stats <"$WORK/later.t") ms"
echo "peak memory:       $(stats <"$WORK/game.mem") MB"
echo "longest gap between presents, drag and clear: $(stats <"$WORK/gap.t") ms"
if [ -n "$BASE" ]; then
    echo "baseline peak memory: $(stats <"$WORK/base.mem") MB (SDL_RENDER_DRIVER=software)"
    echo "baseline longest gap between presents, drag and clear: $(stats <"$WORK/basegap.t") ms"
fi
true'
