#!/usr/bin/env bash
# Launch to first frame presented, in the window under Xvfb (no graphics card,
# so the game draws in software), against a bare SDL program that opens the
# same window and presents one frame (bench/bare_window.c), interleaved:
#   bench/start_window.sh BINARY [RUNS] [BASELINE_BINARY]
# Each program is timed from its launch to the return of its first
# SDL_RenderPresent (bench/first_present.c, preloaded), so its exit does not
# count. The game runs as a player starts it: no SDL_RENDER_DRIVER; the
# baseline, an older build that cannot tell software from hardware by itself,
# is given SDL_RENDER_DRIVER=software. Prints medians and min-max in ms.
set -euo pipefail
binary=$(realpath "$1"); runs=${2:-9}; base=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/bare" "$here/bare_window.c" $(sdl2-config --cflags --libs)
cc -O2 -shared -fPIC -o "$work/first_present.so" "$here/first_present.c" -ldl
printf '2 quit\n' >"$work/quit.txt"
export BINARY="$binary" BASE="$base" RUNS="$runs" WORK="$work"
unset SDL_RENDER_DRIVER
xvfb-run -a -s "-screen 0 800x1000x24" bash -c '
# ms COMMAND...: launch to first present, in ms
ms() {
    rm -f "$WORK/present"
    local t0; t0=$(date +%s%N)
    FIRST_PRESENT_FILE="$WORK/present" LD_PRELOAD="$WORK/first_present.so" "$@" >/dev/null 2>&1 || true
    if [ -s "$WORK/present" ]; then echo $(( ($(cat "$WORK/present") - t0) / 1000000 )); else echo "no frame presented: $*" >&2; fi
}
game() { rm -rf "$WORK/data"; mkdir -p "$WORK/data"; ms "$@" --data-dir "$WORK/data" --input "$WORK/quit.txt"; }
stats() { sort -n | awk "{a[NR]=\$1} END {printf \"median %d ms (%d-%d)\", a[int((NR+1)/2)], a[1], a[NR]}"; }
for i in $(seq "$RUNS"); do
    ms "$WORK/bare" >>"$WORK/bare.t"
    game "$BINARY" >>"$WORK/game.t"
    [ -n "$BASE" ] && SDL_RENDER_DRIVER=software game "$BASE" >>"$WORK/base.t"
done
echo "bare SDL window: $(stats <"$WORK/bare.t")"
echo "game:            $(stats <"$WORK/game.t")"
[ -n "$BASE" ] && echo "baseline game:   $(stats <"$WORK/base.t") (SDL_RENDER_DRIVER=software)"
true'
