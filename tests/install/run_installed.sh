#!/usr/bin/env bash
# Runs an installed blockpuzzle headless from a folder of its own and checks
# that it read the assets installed beside it, opened the libraries it loads
# while it runs (SDL_ttf here), and played a whole game:
#   tests/install/run_installed.sh PROGRAM
# PROGRAM is <root>/bin/blockpuzzle; its assets must be <root>/share/blockpuzzle/assets.
set -euo pipefail
program=$(realpath "$1")
assets=$(realpath -m "$(dirname "$program")/../share/blockpuzzle/assets")
elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT
cd "$elsewhere"
"$program" --version
"$program" --headless --scene Game --seed 7 --prefs p.sqlite --autoplay 1 --dump dump.json >result.json 2>log.txt ||
    { echo "the installed program failed"; cat log.txt; exit 1; }
python3 - dump.json "$assets" result.json <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
assets = sys.argv[2]
result = json.load(open(sys.argv[3]))
fail = []
if result["games"] != 1 or result["moves"] < 1 or result["brokenInvariants"]: fail.append("autoplay " + json.dumps(result))
if dump["scene"] != "Game": fail.append("scene " + dump["scene"])
if "Assets from " + assets not in dump["log"]: fail.append("assets not read from " + assets)
fail += [line for line in dump["log"] if "could not be loaded" in line]
cells = [o for o in dump["objects"] if any(c["type"] == "GridPiece" for c in o["components"]) and o["active"]]
if len(cells) != 64: fail.append("%d board cells" % len(cells))
if dump["prefs"].get("HIGHSCORE", 0) < 1: fail.append("the game scored nothing")
if fail:
    print("installed run: " + "; ".join(fail)); sys.exit(1)
print("installed program ran from another folder on " + assets)
PY
