#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target blockpuzzle
exec ./build/blockpuzzle "$@"
