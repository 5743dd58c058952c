#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
# It builds in build/ (RelWithDebInfo); scripts/play.sh keeps its own build-play/.
# BLOCKPUZZLE_WERROR=ON in the environment (as CI sets it) makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKPUZZLE_WERROR="${BLOCKPUZZLE_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
