#!/usr/bin/env bash
# The window's CPU use when nothing moves, against the same window during a
# drag, under Xvfb (needs xvfb-run and xdotool):
#   bench/idle_window.sh BINARY [SECONDS] [RUNS]
# Prints one line per run and the medians, in percent of one core.
set -euo pipefail
binary=$(realpath "$1")
seconds=${2:-5}
runs=${3:-3}
here=$(cd "$(dirname "$0")/.." && pwd)
export BINARY="$binary" SECONDS_EACH="$seconds" RUNS="$runs" HELPERS="$here/tests/desktop/mouse.sh"
work=$(mktemp -d)
export work
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 800x1000x24" bash -c '
set -euo pipefail
source "$HELPERS"
ticks() { awk "{print \$14 + \$15}" "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
# busy percent of one core over SECONDS_EACH while "$@" runs alongside
measure() {
    local t0 t1; t0=$(ticks)
    "$@" & local helper=$!
    sleep "$SECONDS_EACH"
    t1=$(ticks); kill "$helper" 2>/dev/null || true; wait "$helper" 2>/dev/null || true
    echo $(( (t1 - t0) * 100 / hz / SECONDS_EACH ))
}
keep_dragging() {
    while true; do
        xdotool mousemove "$(screen_x 360)" "$(screen_y 1010)"; sleep 0.05; xdotool mousedown 1
        for i in $(seq 1 30); do xdotool mousemove "$(screen_x $(( 360 + (i % 10) * 10 )))" "$(screen_y $(( 1010 - i * 15 )))"; sleep 0.02; done
        xdotool mousemove "$(screen_x 360)" "$(screen_y 1010)"; sleep 0.1   # back over its slot:
        xdotool mouseup 1; sleep 0.05                                      # the piece returns
    done
}
idle=() drag=()
for run in $(seq 1 "$RUNS"); do
    rm -f "$work/p.sqlite"; returning_player   # the same fresh game every run
    start_game --scene Game
    sleep 2   # the deal and the first frames settle
    i=$(measure sleep 1000); d=$(measure keep_dragging)
    stop_game
    echo "run $run: idle $i %, drag $d %"
    idle+=("$i") drag+=("$d")
done
median() { printf "%s\n" "$@" | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
echo "median: idle $(median "${idle[@]}") % of a core (min $(printf "%s\n" "${idle[@]}" | sort -n | head -1), max $(printf "%s\n" "${idle[@]}" | sort -n | tail -1)); drag $(median "${drag[@]}") % (min $(printf "%s\n" "${drag[@]}" | sort -n | head -1), max $(printf "%s\n" "${drag[@]}" | sort -n | tail -1))"
'
