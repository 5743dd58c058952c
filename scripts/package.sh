#!/usr/bin/env bash
# Builds the game's Debian package in build-package/ (Release) and prints its path:
#   scripts/package.sh
# Install it with `sudo apt install ./build-package/blockpuzzle_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBLOCKPUZZLE_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)" --target blockpuzzle
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/blockpuzzle_*.deb
