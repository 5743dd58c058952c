# K in the game's window: one set of store screenshots in the working
# directory, each of its own size.
cd "$work"
start_game --scene Game
sleep 1.5
xdotool key k
wait_for_files 20 listing/{3.5,4,4.7,5.5,ipad,ipadPRO}/0.png   # the largest take a while in software
sleep 0.3
stop_game
python3 - <<'PY'
import struct, sys
sizes = {"3.5": (640, 960), "4": (640, 1096), "4.7": (750, 1334), "5.5": (1242, 2208),
         "ipad": (768, 1004), "ipadPRO": (2048, 2732)}
for folder, (w, h) in sizes.items():
    try:
        head = open(f"listing/{folder}/0.png", "rb").read(26)
    except OSError:
        sys.exit(f"no listing/{folder}/0.png")
    got = struct.unpack(">II", head[16:24])
    if got != (w, h):
        sys.exit(f"listing/{folder}/0.png is {got}, not {(w, h)}")
print("six store screenshots of the right sizes")
PY
