#!/usr/bin/env bash
# Builds the asset generator and redraws every sprite and sound of the game
# into assets/Resources/Sprites and assets/Resources/Sounds, and the program's
# icons into assets/icons.
# The output is the same, byte for byte, on every run with the same compiler.
#
#   scripts/make_assets.sh            build and write
#   scripts/make_assets.sh --check    build, write into a scratch folder and
#                                     fail if it differs from the committed files
#   scripts/make_assets.sh --test     build and run the generator's own tests
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
font="/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [[ ! -f "$font" ]]; then
    echo "make_assets: $font is missing (Debian package fonts-dejavu-core)" >&2
    exit 1
fi

g++ -std=c++20 -O2 -Wall -Wextra "$root"/assetgen/*.cpp -lz -o "$work/assetgen"

if [[ "${1:-}" == "--test" ]]; then
    sources=()
    for f in "$root"/assetgen/*.cpp; do
        [[ "$(basename "$f")" == "main.cpp" ]] || sources+=("$f")
    done
    g++ -std=c++20 -O2 -Wall -Wextra "$root"/assetgen/tests/*.cpp "${sources[@]}" -lz -lgtest -lgtest_main -pthread \
        -o "$work/assetgen_tests"
    ASSETS_RESOURCES="$root/assets/Resources" "$work/assetgen_tests"
    exit $?
fi

if [[ "${1:-}" == "--check" ]]; then
    "$work/assetgen" "$work/Resources" "$font" >/dev/null
    status=0
    for kind in Resources/Sprites Resources/Sounds icons; do
        for made in "$work/$kind"/*; do
            if ! cmp -s "$made" "$root/assets/$kind/$(basename "$made")"; then
                echo "make_assets: $kind/$(basename "$made") differs from the generator's output" >&2
                status=1
            fi
        done
    done
    exit "$status"
fi

"$work/assetgen" "$root/assets/Resources" "$font"
