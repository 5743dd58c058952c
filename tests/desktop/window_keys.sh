# The window's own keys and memory: F11 and Alt+Enter toggle full screen, the
# window comes back where and as big as it was left (full screen too), and
# Escape reaches the game as the way back (play -> pause screen).
window_id() { xdotool search --name "Block Puzzle" | head -1; }
json() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$work/window.json" "$1"; }
shown() {
    python3 -c "import json,sys; print([o['active'] for o in json.load(open(sys.argv[1]))['objects'] if o['path'] == sys.argv[2]][0])" \
        "$work/dump.json" "$1"
}

returning_player
start_game --scene Game
sleep 1
xdotool key F11
wait_for_log "window: full screen" 5
stop_game
[ "$(json fullScreen)" = "True" ] || { echo "full screen was not kept"; cat "$work/window.json"; exit 1; }

start_game --scene Game
wait_for_log "window: full screen" 10 2   # this run comes back full screen
sleep 0.5
xdotool key alt+Return
wait_for_log "window: windowed" 5
xdotool windowsize "$(window_id)" 300 534
sleep 0.5
stop_game
[ "$(json fullScreen)" = "False" ] && [ "$(json width)" -eq 300 ] && [ "$(json height)" -eq 534 ] ||
    { echo "the new size was not kept"; cat "$work/window.json"; exit 1; }

start_game --scene Game
[ "$WIDTH" -eq 300 ] && [ "$HEIGHT" -eq 534 ] || { echo "came back at $WIDTH x $HEIGHT"; exit 1; }
for _ in $(seq 1 100); do [ "$(log_count "InputHandler ready")" -ge 3 ] && break; sleep 0.1; done   # this run's game is up
sleep 1.5
xdotool key Escape
sleep 1
stop_game
[ "$(shown GUI/PauseGUI)" = "True" ] || { echo "Escape did not pause the game"; exit 1; }
echo "full screen toggles and is kept, the size is kept, Escape pauses"
