#!/usr/bin/env bash
# The game in the browser: installs the WebAssembly toolchain and a headless
# browser from Debian, compiles Box2D from Debian's own source package for
# WebAssembly, builds the page into build-web/ and serves it on localhost.
#
#   scripts/web.sh                 build, then serve on http://127.0.0.1:8080/
#   scripts/web.sh --build-only    build only
#   WEB_PORT=N scripts/web.sh      serve on another port
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
serve=1
[[ "${1:-}" == "--build-only" ]] && serve=0

sudo_if_needed() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

packages=(emscripten chromium node-acorn libstb-dev fonts-dejavu-core nlohmann-json3-dev dpkg-dev python3 vorbis-tools pngquant)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "== installing ${missing[*]}"
  sudo_if_needed apt-get update
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Box2D's source comes from the same archive the machine already uses: its own
# Debian entry, copied with the source type.
box2d_src=$out/box2d-src
if [[ ! -d $box2d_src ]]; then
  if ! apt-get source --print-uris box2d >/dev/null 2>&1; then
    entry=/etc/apt/sources.list.d/debian.sources
    if [[ -f $entry ]]; then
      sed 's/^Types:.*/Types: deb-src/' "$entry" | sudo_if_needed tee /etc/apt/sources.list.d/blockpuzzle-src.sources >/dev/null
    else
      grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | sudo_if_needed tee /etc/apt/sources.list.d/blockpuzzle-src.list >/dev/null
    fi
    sudo_if_needed apt-get update
  fi
  mkdir -p "$out/box2d-download"
  (cd "$out/box2d-download" && apt-get source --download-only box2d >/dev/null && dpkg-source -x box2d_*.dsc unpacked >/dev/null)
  mv "$out/box2d-download/unpacked" "$box2d_src"
  rm -rf "$out/box2d-download"
fi

# Debian's emscripten ships a frozen library cache: never point EM_CACHE elsewhere.
unset EM_CACHE
# The optimizer at -O2 needs acorn, which Debian keeps with its other node modules.
export NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep -m1 '/node_modules/acorn$' || echo /usr/share/nodejs/acorn)")

box2d_lib=$out/lib/libbox2d-mt.a   # threads: the ads SDK delivers on a thread of its own
if [[ ! -f $box2d_lib ]]; then
  echo "== Box2D for WebAssembly"
  mkdir -p "$out/box2d-obj" "$out/lib"
  mapfile -t sources < <(find "$box2d_src/src" -name '*.cpp' | sort)
  printf '%s\n' "${sources[@]}" | xargs -P 8 -I{} sh -c \
    'em++ -std=c++17 -O2 -pthread -I"$1/include" -I"$1/src" -c "$2" -o "$3/$(echo "$2" | md5sum | cut -c1-12).o"' _ "$box2d_src" {} "$out/box2d-obj"
  emar rcs "$box2d_lib" "$out"/box2d-obj/*.o
fi
echo "== Box2D: $box2d_lib"

echo "== the game for WebAssembly"
# A build folder configured from another source folder (the browser's own
# project, before the backend option) starts afresh.
if [[ -f $out/obj/CMakeCache.txt ]] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$out/obj/CMakeCache.txt"; then
  rm -rf "$out/obj"
fi
emcmake cmake -S . -B "$out/obj" -DBLOCKPUZZLE_BACKEND=web -DCMAKE_BUILD_TYPE=Release \
      -DBOX2D_SOURCE="$box2d_src" -DBOX2D_LIBRARY="$box2d_lib" >/dev/null
cmake --build "$out/obj" -j8
cp runtime/web/index.html "$out"/obj/game.{js,wasm,worker.js} "$out/"

# The page's own copy of the assets, packed small for its download: no program
# icons, the sounds as Ogg Vorbis (the page's audio decodes them) and the
# sprites in 256 colours where that keeps them close to the drawn ones
# (pngquant leaves a sprite as drawn when it cannot reach that quality).
echo "== the page's assets"
stage=$out/assets
rm -rf "$stage" && mkdir -p "$stage"
cp -r assets/. "$stage/" && rm -rf "$stage/icons"
for wav in "$stage"/Resources/Sounds/*.wav; do
  oggenc --quiet --quality=4 --output="${wav%.wav}.ogg" "$wav" && rm "$wav"
done
for png in "$stage"/Resources/Sprites/*.png; do
  pngquant --quality=85-100 --speed=1 --strip --force --output="$png" -- "$png" || [[ $? -eq 99 ]]
done
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
python3 /usr/share/emscripten/tools/file_packager.py "$out/game.data" --preload "$stage@/assets" "$font@$font" \
        --js-output="$out/assets.js" 2>&1 >/dev/null | { grep -v FORCE_FILESYSTEM >&2 || true; }   # the game links with it
echo "== the page: $out/index.html ($(du -k "$out/game.wasm" | cut -f1) KB of WebAssembly, $(du -k "$out/game.data" | cut -f1) KB of assets)"

if ((serve)); then
  port=${WEB_PORT:-8080}
  echo "== serving on http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec python3 runtime/web/serve.py "$out" "$port"
fi
