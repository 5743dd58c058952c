# The rewarded continue in the window with the house adverts: run out of
# moves, press WATCH, sit through the video's countdown, close it, and play on
# on a board with three lines cleared.
last_move_saved
start_game --scene Game --ads-delay 300
sleep 1.5
drag 140 1010 210 495   # the single block into the top row's gap: no move is left
sleep 2                 # the watch-video panel comes in
[ "$(log_count "GAME OVER")" -eq 1 ] || { echo "no game over after the last move"; cat "$work/log.txt"; exit 1; }
tap 360 740             # WATCH
wait_for_log "HandleRewardBasedVideoStarted event received" 5
tap 84 112              # the pause button, under the video card: must do nothing
sleep 3
[ "$(log_count "成功：  2222222222222222222222222222222")" -eq 0 ] || { echo "rewarded before the countdown ended"; exit 1; }
wait_for_log "成功：  2222222222222222222222222222222" 5
tap 612 238             # the card's close button
wait_for_log "GAME CAN CONTINUE" 5
sleep 1.5               # the panel slides away
# One 3 x 3 square into the cleared lines; which lines were drawn is up to
# chance, so try a spot in each band (a drop that does not fit glides back).
# The square's bottom row floats 115 pixels above the finger: each spot puts
# it over rows 0-2, 2-4 or 4-6 of columns 1-3, or rows 0-2 of columns 3-5 or 5-7.
for spot in "270 616" "270 736" "270 856" "390 616" "510 616"; do
    drag 360 1010 $spot
    sleep 0.4
done
stop_game

[ "$(pref adsVideoWatchedTimes)" -eq 1 ] || { echo "adsVideoWatchedTimes $(pref adsVideoWatchedTimes)"; exit 1; }
[ "$(pref LOAD_GAME_STATE)" -eq 1 ] || { echo "the game was not resumed after the continue"; exit 1; }
score=$(pref LAST_SCORE)
[ "$score" -ge 1250 ] || { echo "score $score: no piece was played after the continue"; cat "$work/log.txt"; exit 1; }
[ "$(log_count "GAME CAN CONTINUE")" -ge 2 ] || { echo "no move after the continue"; exit 1; }
python3 - "$work/dump.json" <<'PY' || exit 1
import json, sys
dump = json.load(open(sys.argv[1]))
assert not any(o["path"] == "GUI/PauseGUI" and o["active"] for o in dump["objects"]), "the pause screen opened under the video"
PY
echo "watched the house video to its end, continued with score $score"
