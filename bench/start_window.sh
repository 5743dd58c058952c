#!/usr/bin/env bash
# Launch to first frame presented, in the window under Xvfb (no graphics card,
# so the game draws in software), against a bare SDL program that opens the
# same window and presents one frame (bench/bare_window.c), interleaved:
#   bench/start_window.sh BINARY [RUNS] [BASELINE_BINARY]
# Each program is timed from its launch to the return of its first
# SDL_RenderPresent (bench/present_probe.c, preloaded), so its exit does not
# count. The game runs as a returning player starts it (its preferences and
# the window's place from an untimed first run): no SDL_RENDER_DRIVER; the
# baseline, an older build that cannot tell software from hardware by itself,
# is given SDL_RENDER_DRIVER=software. Prints medians and min-max in ms.
# The X server keeps running between programs (-noreset), as a desktop's does:
# a server that resets whenever its last client leaves makes the next program
# wait for the reset, longer the sooner it connects, which times the server.
set -euo pipefail
binary=$(realpath "$1"); runs=${2:-9}; base=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/bare" "$here/bare_window.c" $(sdl2-config --cflags --libs)
cc -O2 -shared -fPIC -o "$work/present_probe.so" "$here/present_probe.c" -ldl
printf '2 quit\n' >"$work/quit.txt"
export BINARY="$binary" BASE="$base" RUNS="$runs" WORK="$work"
unset SDL_RENDER_DRIVER
xvfb-run -a -s "-screen 0 800x1000x24 -noreset" bash -c '
# ms COMMAND...: launch to first present, in ms
ms() {
    rm -f "$WORK/present"
    local t0; t0=$(date +%s%N)
    PRESENT_LOG="$WORK/present" LD_PRELOAD="$WORK/present_probe.so" "$@" >/dev/null 2>&1 || true
    if [ -s "$WORK/present" ]; then echo $(( ($(head -1 "$WORK/present") - t0) / 1000000 )); else echo "no frame presented: $*" >&2; fi
}
# game DATA BINARY: the game on its own data folder, made by a first untimed run
game() {
    local data="$WORK/data-$1"; shift
    [ -d "$data" ] || { mkdir -p "$data"; "$@" --data-dir "$data" --input "$WORK/quit.txt" >/dev/null 2>&1 || true; }
    ms "$@" --data-dir "$data" --input "$WORK/quit.txt"
}
stats() { sort -n | awk "{a[NR]=\$1} END {printf \"median %d ms (%d-%d)\", a[int((NR+1)/2)], a[1], a[NR]}"; }
for i in $(seq "$RUNS"); do
    ms "$WORK/bare" >>"$WORK/bare.t"
    game game "$BINARY" >>"$WORK/game.t"
    [ -n "$BASE" ] && SDL_RENDER_DRIVER=software game base "$BASE" >>"$WORK/base.t"
done
echo "bare SDL window: $(stats <"$WORK/bare.t")"
echo "game:            $(stats <"$WORK/game.t")"
[ -n "$BASE" ] && echo "baseline game:   $(stats <"$WORK/base.t") (SDL_RENDER_DRIVER=software)"
true'
