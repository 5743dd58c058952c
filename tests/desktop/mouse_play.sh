#!/usr/bin/env bash
# The desktop game under Xvfb, played with the real mouse: a press on the
# middle piece, a drag up onto the board, a release. The game must accept the
# drop and save a score of at least one point.
set -euo pipefail
binary="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/play.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
"$binary" --prefs "$work/p.sqlite" --log "$work/log.txt" --dump "$work/dump.json" &
pid=\$!
wid=""
for _ in \$(seq 1 100); do
  wid=\$(xdotool search --name "Block Puzzle" 2>/dev/null | head -1 || true)
  [ -n "\$wid" ] && break
  sleep 0.1
done
[ -n "\$wid" ] || { echo "no window"; kill \$pid; exit 1; }
sleep 1.5   # the hand's deal animation
eval \$(xdotool getwindowgeometry --shell "\$wid")
# The 720 x 1280 screen fills the window; the middle spawn point is 270 px up.
sx=\$(( X + WIDTH / 2 )); sy=\$(( Y + HEIGHT * (1280 - 270) / 1280 ))
ty=\$(( Y + HEIGHT * (1280 - 640) / 1280 ))
xdotool mousemove "\$sx" "\$sy"; sleep 0.2
xdotool mousedown 1; sleep 0.2
for i in \$(seq 1 20); do xdotool mousemove "\$sx" \$(( sy + (ty - sy) * i / 20 )); sleep 0.03; done
sleep 0.5
xdotool mouseup 1; sleep 1
kill -TERM \$pid
wait \$pid
INNER
chmod +x "$work/play.sh"
xvfb-run -a -s "-screen 0 800x1000x24" "$work/play.sh"
grep -q "GAME CAN CONTINUE" "$work/log.txt" || { echo "the drop was not accepted"; cat "$work/log.txt"; exit 1; }
score=$(python3 -c "import json,sys; print(json.load(open('$work/dump.json'))['prefs']['LAST_SCORE'])")
[ "$score" -ge 1 ] || { echo "score $score after a drop"; exit 1; }
echo "mouse drop accepted, score $score"
