#!/usr/bin/env bash
# Checks the game's Debian package: it depends on the Debian runtime packages
# the game links, opens while it runs (SDL2, SDL_ttf, FreeType, HarfBuzz, SDL_mixer: no
# dpkg-shlibdeps sees those) and reads, and once unpacked into a scratch root its program
# runs from another folder on the assets installed with it:
#   tests/install/check_package.sh blockpuzzle_VERSION_ARCH.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfreetype6 libharfbuzz0b libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libbox2d2 libsqlite3-0 zlib1g libdeflate0 fonts-dejavu-core; do
    [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] || { echo "the package does not depend on $p: $depends"; exit 1; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$here/check_layout.sh" "$root/usr"
"$here/run_installed.sh" "$root/usr/bin/blockpuzzle"
