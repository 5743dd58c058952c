#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
# It builds in build/ (RelWithDebInfo); scripts/play.sh keeps its own build-play/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
