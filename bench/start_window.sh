#!/usr/bin/env bash
# Launch to first frame presented, in the window under Xvfb with the software
# renderer, against a bare SDL program that opens the same window and
# presents one frame (bench/bare_window.c), interleaved in one run:
#   bench/start_window.sh BINARY [RUNS] [BASELINE_BINARY]
# The game quits from an input script at frame 1, so the time is launch,
# first frame, and a quick exit. Prints medians and min-max in ms.
set -euo pipefail
binary=$(realpath "$1"); runs=${2:-9}; base=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/bare" "$here/bare_window.c" $(sdl2-config --cflags --libs)
printf '2 quit\n' >"$work/quit.txt"
export BINARY="$binary" BASE="$base" RUNS="$runs" WORK="$work" SDL_RENDER_DRIVER=software
xvfb-run -a -s "-screen 0 800x1000x24" bash -c '
ms() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1 || true; t1=$(date +%s%N); echo $(( (t1 - t0) / 1000000 )); }
game() { rm -rf "$WORK/data"; mkdir -p "$WORK/data"; ms "$1" --data-dir "$WORK/data" --input "$WORK/quit.txt"; }
stats() { sort -n | awk "{a[NR]=\$1} END {printf \"median %d ms (%d-%d)\", a[int((NR+1)/2)], a[1], a[NR]}"; }
for i in $(seq "$RUNS"); do
    ms "$WORK/bare" >>"$WORK/bare.t"
    game "$BINARY" >>"$WORK/game.t"
    [ -n "$BASE" ] && game "$BASE" >>"$WORK/base.t"
done
echo "bare SDL window: $(stats <"$WORK/bare.t")"
echo "game:            $(stats <"$WORK/game.t")"
[ -n "$BASE" ] && echo "baseline game:   $(stats <"$WORK/base.t")"
true'
