# A press on the middle piece, a drag up onto the board, a release: the game
# must accept the drop and save a score of at least one point.
returning_player
start_game --scene Game
sleep 1.5   # the hand's deal animation
drag 360 1010 360 800   # low on the board: even a piece of five, lifted above the finger, stays on it
sleep 0.5
stop_game
[ "$(log_count "GAME CAN CONTINUE")" -gt 0 ] || { echo "the drop was not accepted"; cat "$work/log.txt"; exit 1; }
score=$(pref LAST_SCORE)
[ "$score" -ge 1 ] || { echo "score $score after a drop"; exit 1; }
echo "mouse drop accepted, score $score"
