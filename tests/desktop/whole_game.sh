# A whole game with the mouse: from the heads-up display through the pause
# screen to the main menu, Play, the last move of a nearly full board, the
# watch-video panel (the house video has loaded by then), "No, thanks",
# the game-over popup, the house interstitial closed, and Play again, which
# starts a fresh game. The game is rated already, so the end of the game
# shows the interstitial rather than the review dialog, whose message box
# would wait for an answer.

# A saved game whose only move is the single block into the second cell of
# the top row.
last_move_saved
store_pref isRated int 1

# Each step waits for the game to show what the next press needs, however
# slowly a busy machine runs it.
watch_state > "$work/watch.txt"
start_game --scene Game --input "$work/watch.txt"
wait_for_state 60 'active("GUI/InGameGUI/PauseButton") and active("Square x1")'
tap 84 112          # pause
wait_for_state 60 'active("GUI/PauseGUI/Panel/MenuButton")'
tap 360 680         # MAIN MENU
wait_for_state 60 'active("GUI/MainMenuGUI/PlayButton")'
tap 360 670         # PLAY: the saved game again
wait_for_state 60 'not active("GUI/MainMenuGUI") and active("Square x1") and d["timeScale"] == 1'
wait_for_log "HandleRewardBasedVideoLoaded event received" 60   # the watch-video panel needs the video
drag 140 1010 210 495   # the single block into the top row's gap
# "GAME OVER" is logged as the panel comes in; the end-of-game sequence, which
# ends by keeping the new best on the leaderboard, waits for the player's answer.
wait_for_log "GAME OVER" 60
wait_for_state 60 'field("GUI/WatchVideoToGoon/Bg", "RectTransform", "anchoredPosition") == [0, 0]'
[ "$(log_count "GAME OVER")" -eq 1 ] || { echo "no game over after the last move"; cat "$work/log.txt"; exit 1; }
[ "$(log_count "Game services: score")" -eq 0 ] || { echo "the game ended without waiting for the panel"; exit 1; }
tap 360 870         # NO, THANKS
wait_for_log "Game services: score 1241 kept for" 60
# The game-over popup comes in, then the interstitial covers it.
wait_for_state 60 'active("GUI/InGameGUI/GameOverPopup/Panel") and asked("interstitial.show") == 1'
tap 612 238         # the interstitial's close button
wait_for_state 60 'asked("interstitial.destroy") == 1'
tap 360 615         # PLAY AGAIN
wait_for_state 60 'not active("GUI/InGameGUI/GameOverPopup") and pref("NUMBEROFGAMES") == 14'
stop_game

[ "$(log_count "Game services: score")" -eq 1 ] || { echo "one end-of-game sequence expected"; cat "$work/log.txt"; exit 1; }
# One start, Play from the menu and Play again: three more games counted.
[ "$(pref NUMBEROFGAMES)" -eq 14 ] || { echo "NUMBEROFGAMES $(pref NUMBEROFGAMES)"; exit 1; }
[ "$(pref LAST_SCORE)" -eq 0 ] || { echo "the new game starts at $(pref LAST_SCORE)"; exit 1; }
[ "$(pref LAST_GRID_STATE | tr ';' '\n' | grep -c '^0,null$')" -eq 64 ] || { echo "the new board is not empty"; exit 1; }
echo "a whole game played with the mouse, declined the video, restarted"
