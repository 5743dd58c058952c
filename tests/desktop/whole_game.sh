# A whole game with the mouse: from the heads-up display through the pause
# screen to the main menu, Play, the last move of a nearly full board, the
# watch-video panel (a rewarded video is scripted as loaded), "No, thanks",
# the game-over popup and Play again, which starts a fresh game. The game is
# rated already, so the end of the game shows the interstitial rather than the
# review dialog, whose message box would wait for an answer.

# A saved game on the 11th game whose only move is the single block into the
# second cell of the top row.
python3 - "$work/p.sqlite" <<'PY'
import sqlite3, sys
late = ("1,Vertical x2;0,null;0,null;1,L Left - Down x3;1,L Left - Down x3;1,L Right - Up x2;1,Vertical x2;"
        "1,L Left - Down x3;1,Square x2;1,L Right - Up x2;1,Vertical x2;1,L Right - Up x2;1,Horizontal x5;0,null;"
        "1,Square x1;1,Square x2;0,null;0,null;1,Vertical x2;1,Square x1;0,null;1,Horizontal x3;0,null;"
        "1,L Left - Down x3;1,Vertical x2;1,Square x2;1,Vertical x4;0,null;1,L Right - Up x2;1,Horizontal x3;"
        "0,null;1,Vertical x4;1,Horizontal x5;1,Horizontal x5;1,Vertical x2;1,L Left - Down x3;0,null;"
        "1,Horizontal x3;1,Vertical x2;1,Horizontal x5;1,L Right - Up x2;1,Horizontal x3;0,null;0,null;"
        "1,Horizontal x5;1,L Right - Up x2;1,Horizontal x5;0,null;0,null;1,Square x1;0,null;1,Horizontal x5;"
        "1,Vertical x4;0,null;1,Horizontal x3;1,L Left - Down x3;1,Horizontal x3;0,null;0,null;1,Horizontal x3;"
        "0,null;1,Vertical x4;0,null;1,Vertical x4")
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)")
db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", [
    ("playTimes", "int", 11), ("NUMBEROFGAMES", "int", 11), ("LAST_GRID_STATE", "string", late),
    ("LAST_SPAWNER_STATE", "string", "Square x1,Square x3,Square x3,"), ("LAST_SCORE", "int", 1240),
    ("LOAD_GAME_STATE", "int", 1), ("HIGHSCORE", "int", 1560), ("TUTORIALCOMPLETED", "int", 1),
    ("isRated", "int", 1)])
db.commit()
PY
echo "20 ad loaded" > "$work/ads.txt"

start_game --scene Game --input "$work/ads.txt"
sleep 1
tap 84 112          # pause
sleep 0.6
tap 360 680         # MAIN MENU
sleep 0.8
tap 360 670         # PLAY: the saved game again
sleep 1.2
drag 140 1010 210 495   # the single block into the top row's gap
sleep 4
# "GAME OVER" is logged as the panel comes in; the end-of-game sequence, which
# ends by keeping the new best on the leaderboard, waits for the player's answer.
[ "$(log_count "GAME OVER")" -eq 1 ] || { echo "no game over after the last move"; cat "$work/log.txt"; exit 1; }
[ "$(log_count "Game services: score")" -eq 0 ] || { echo "the game ended without waiting for the panel"; exit 1; }
tap 360 870         # NO, THANKS
wait_for_log "Game services: score 1241 kept for" 10
sleep 3             # the game-over popup fades in
tap 360 615         # PLAY AGAIN
sleep 1.5
stop_game

[ "$(log_count "Game services: score")" -eq 1 ] || { echo "one end-of-game sequence expected"; cat "$work/log.txt"; exit 1; }
# One start, Play from the menu and Play again: three more games counted.
[ "$(pref NUMBEROFGAMES)" -eq 14 ] || { echo "NUMBEROFGAMES $(pref NUMBEROFGAMES)"; exit 1; }
[ "$(pref LAST_SCORE)" -eq 0 ] || { echo "the new game starts at $(pref LAST_SCORE)"; exit 1; }
[ "$(pref LAST_GRID_STATE | tr ';' '\n' | grep -c '^0,null$')" -eq 64 ] || { echo "the new board is not empty"; exit 1; }
echo "a whole game played with the mouse, declined the video, restarted"
