# The main menu's rate button opens the review dialog as a real message box;
# the player presses "Close" with the mouse ("isRated" 99). Then the
# leaderboard button opens the desktop leaderboard screen over the game, and
# its CLOSE button, pressed with the mouse, takes it away: PLAY on the menu
# below works again.

# answer_box TITLE DX: clicks DX pixels from the middle of the message box's
# bottom button row (the box is a window of its own)
answer_box() {
    local box="" candidate
    for _ in $(seq 1 300); do
        for candidate in $(xdotool search --class "" 2>/dev/null); do
            [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "$1" ] && box=$candidate
        done
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || { echo "no \"$1\" box"; cat "$work/log.txt"; exit 1; }
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove $(( X + WIDTH / 2 + $2 )) $(( Y + HEIGHT - 25 )); sleep 0.2
    xdotool click 1; sleep 0.5
}

returning_player
{
cat <<'SCRIPT'
30 click GUI/InGameGUI/PauseButton
60 click GUI/PauseGUI/Panel/MenuButton
90 click GUI/MainMenuGUI/Row/RateButton
120 click GUI/MainMenuGUI/Row/LeaderboardButton
SCRIPT
watch_state
} > "$work/menu.txt"
start_game --scene Game --input "$work/menu.txt"
wait_for_log "Dialogs: \"Dear Friend!\" is waiting for the player" 60
answer_box "Dear Friend!" -38    # the left button, "Close"
wait_for_log "action 1 action callback" 60
wait_for_log "Displaying Leaderboard" 60
wait_for_state 60 'logged("Displaying Leaderboard")'   # the screen has been up a few frames
tap 360 1045        # CLOSE on the leaderboard screen
frames_on 15
# While open, the screen keeps every press from the menu below it: PLAY
# reaching the menu shows it has gone.
tap 360 670         # PLAY
wait_for_state 60 'not active("GUI/MainMenuGUI")' "the leaderboard screen stayed open"
stop_game

[ "$(pref isRated)" -eq 99 ] || { echo "isRated $(pref isRated)"; exit 1; }
echo "the review dialog answered with the mouse, the leaderboard opened and closed"
