#!/usr/bin/env bash
# The browser test: builds the page, serves it on a free localhost port and
# plays it in Debian's headless chromium as a phone (play_in_browser.mjs).
# Its screenshots go to build-web/screenshots/.
#   tests/web/run.sh                     the test
#   tests/web/run.sh SCRIPT.mjs [ARGS]   another script against the page, given its address
#                                        first (the benchmarks: bench/web_frames.mjs)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web.sh --build-only
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 runtime/web/serve.py build-web "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
if (($#)); then
  script=$1
  shift
  node "$script" "http://127.0.0.1:$port/" "$@"
else
  mkdir -p build-web/screenshots
  node tests/web/play_in_browser.mjs "http://127.0.0.1:$port/" build-web/screenshots
fi
