# The piece generator in a window: three cells clicked, GENERATE, EXPORT; the
# template file lands in the data folder (beside the preferences).
start_game --scene TetrimoGenerator
sleep 1
tap 210 442   # row 1, column 1
tap 270 442   # row 1, column 2
tap 270 502   # row 2, column 2
tap 190 200   # GENERATE
tap 530 200   # EXPORT
wait_for_log "TetrimoGenerator: exported" 5
stop_game
file="$work/Tetrimos/New Generated Tetrimo (RENAME).json"
[ -f "$file" ] || { echo "no exported template"; ls -R "$work"; cat "$work/log.txt"; exit 1; }
blocks=$(python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['children']))" "$file")
[ "$blocks" -eq 3 ] || { echo "$blocks blocks exported, not 3"; cat "$file"; exit 1; }
echo "exported a piece of $blocks blocks"
