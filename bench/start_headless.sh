#!/usr/bin/env bash
# Launch to the end of the first frame, headless, into the game scene, for a
# returning player (each binary has its own data folder, made by one untimed
# run first), against any number of other builds, interleaved in one run:
#   bench/start_headless.sh RUNS BINARY [OTHER_BINARY...]
# The time is launch, the first frame and the exit after it. Prints each
# binary's median and min-max in ms.
set -euo pipefail
runs=$1; shift
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
start() { "$1" --headless --scene Game --frames 1 --data-dir "$work/data$2" >/dev/null 2>&1 || true; }
n=0
for binary in "$@"; do mkdir -p "$work/data$n"; start "$binary" $n; n=$((n + 1)); done
for i in $(seq "$runs"); do
    n=0
    for binary in "$@"; do
        t0=$(date +%s%N); start "$binary" $n; t1=$(date +%s%N)
        echo $(( (t1 - t0) / 1000 )) >>"$work/$n.t"
        n=$((n + 1))
    done
done
n=0
for binary in "$@"; do
    sort -n "$work/$n.t" | awk -v name="$binary" '{a[NR]=$1} END {printf "%s: median %.1f ms (%.1f-%.1f)\n", name, a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000}'
    n=$((n + 1))
done
