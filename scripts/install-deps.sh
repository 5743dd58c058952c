#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test.
# Runs apt-get as root, or through sudo; installs only what is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libfreetype-dev libharfbuzz-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libstb-dev zlib1g-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  xvfb xauth xdotool clang libclang-rt-14-dev python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
