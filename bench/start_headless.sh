#!/usr/bin/env bash
# Headless start into the game scene for a returning player (each binary has
# its own data folder, made by one untimed run first), against any number of
# other builds, interleaved in one run:
#   bench/start_headless.sh RUNS BINARY [OTHER_BINARY...]
# Two times per binary, median and min-max in ms: launch to the end of the
# first frame (from the game's frame log, BLOCKPUZZLE_FRAME_LOG), and launch
# to the exit after it (for builds without that log line, only this one).
set -euo pipefail
runs=$1; shift
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
start() {
    BLOCKPUZZLE_FRAME_LOG="$work/frames.log" "$1" --headless --scene Game --frames 1 --data-dir "$work/data$2" \
        >/dev/null 2>&1 || true
}
n=0
for binary in "$@"; do mkdir -p "$work/data$n"; start "$binary" $n; n=$((n + 1)); done
for i in $(seq "$runs"); do
    n=0
    for binary in "$@"; do
        rm -f "$work/frames.log"
        t0=$(date +%s%N); start "$binary" $n; t1=$(date +%s%N)
        echo $(( (t1 - t0) / 1000 )) >>"$work/$n.exit"
        ended=$(awk '/^frame 1 / { for (i = 1; i < NF; ++i) if ($i == "ended") print $(i + 1) }' "$work/frames.log" 2>/dev/null || true)
        if [ -n "$ended" ]; then echo $(( (ended - t0) / 1000 )) >>"$work/$n.frame"; fi
        n=$((n + 1))
    done
done
stats() { sort -n "$1" | awk '{a[NR]=$1} END {printf "median %.1f ms (%.1f-%.1f)", a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000}'; }
n=0
for binary in "$@"; do
    first="no frame log"
    [ -s "$work/$n.frame" ] && first=$(stats "$work/$n.frame")
    echo "$binary: to the first frame's end $first; to exit $(stats "$work/$n.exit")"
    n=$((n + 1))
done
