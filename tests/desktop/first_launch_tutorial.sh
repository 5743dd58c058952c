# A new player's first launch: the splash, then the tutorial, played with the
# mouse through its three puzzles (a row; a column in two drops; a row and a
# column at once), pressing NEXT after each; the player ends on their own empty
# board with the hand dealt before the tutorial. Positions are where the
# finger goes so that the lifted piece lands on the lit cells.
start_game
wait_for_log 'Scene "Game" loaded' 10
sleep 1
next() { wait_for_log "SHOWN ALL STEPS" 5; sleep 1.6; tap 360 680; sleep 0.5; }

drag 360 1010 330 917       # Horizontal x3 into the bottom row
next
drag 140 1010 390 677       # Vertical x2 into column 4, rows 2-3
drag 580 1010 390 797       # Vertical x2 into rows 4-5: the column is full
next
drag 580 1010 300 857       # the L into the corner of row 6 and column 2
next
stop_game

[ "$(log_count "SHOWN ALL STEPS")" -eq 3 ] || { echo "not every tutorial was completed"; cat "$work/log.txt"; exit 1; }
python3 - "$work/dump.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["prefs"]["TUTORIALCOMPLETED"] == 1, d["prefs"]
showing = [c["fields"]["isShowingTutorial"] for o in d["objects"] for c in o["components"] if c["type"] == "TutorialManager"]
assert showing == [False], showing
cells = [c["fields"]["isFilled"] for o in d["objects"] for c in o["components"] if c["type"] == "GridPiece" and o["active"]]
assert len(cells) == 64 and not any(cells), "the player's board is not empty"
hand = [o["path"].split("/")[-1] for o in d["objects"] if o["active"] and any(c["type"] == "Tetrimo" for c in o["components"])]
saved = [n for n in d["prefs"]["LAST_SPAWNER_STATE"].split(",") if n and n != "null"]
assert sorted(hand) == sorted(saved), (hand, saved)
print("tutorial completed, own board and hand back:", saved)
PY
