#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window.
# It builds in build-play/ (Release), apart from scripts/test.sh's build/, so
# switching between playing and testing rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DBLOCKPUZZLE_BENCH=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target blockpuzzle
exec ./build-play/blockpuzzle "$@"
