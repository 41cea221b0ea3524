#!/usr/bin/env bash
# The four games as web pages: web.sh [--serve [PORT] | --test | --timedemo]
#
# Builds build-web/site/: an index page and one page per game, static files
# that any web server serves. What it needs comes from Debian: the
# emscripten package, and SDL2, libpng and zlib built for the web from
# Debian's source packages (a deb-src entry is added when apt has none).
# The build-time tools (art, meshes, embedding) are built for this machine
# in build-web/host/ and run from there.
#
# With --serve, then serves build-web/site/ on 127.0.0.1 (port 8080 unless
# given) with the cross-origin isolation headers that the games' threads
# need, and prints the address. With --test, then runs the browser tests
# (tests/web/) in Debian's Chromium, headless; with --timedemo, times each
# game's golden replay in the browser against the desktop's build in build/
# (bench/web/timedemo.js). Both install Chromium and playwright-core (from
# npm, set to drive the Chromium on the PATH; it never downloads a browser).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build-web
deps=$out/deps
prefix=$deps/prefix
jobs=${WEB_JOBS:-6}

serve=false
port=8080
then_run=""
case "${1:-}" in
  "") ;;
  --serve)
    serve=true
    if [ -n "${2:-}" ]; then port=$2; fi
    case "$port" in *[!0-9]* | "") echo "web.sh: --serve takes a port number" >&2; exit 2 ;; esac
    ;;
  --test | --timedemo) then_run=$1 ;;
  *) echo "usage: web.sh [--serve [PORT] | --test | --timedemo]" >&2; exit 2 ;;
esac
playwright_version=1.66.1

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

# Debian packages, the package lists brought up to date first.
apt_install() {
  echo "Installing: $*"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$@"
}

# The compiler, its optimiser's parser (node-acorn) and Python for serving.
install_tools() {
  local missing=()
  command -v emcc >/dev/null || missing+=(emscripten)
  [ -d /usr/share/nodejs/acorn ] || missing+=(node-acorn)
  command -v node >/dev/null || missing+=(nodejs)
  command -v python3 >/dev/null || missing+=(python3)
  command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
  if [ ${#missing[@]} -gt 0 ]; then apt_install "${missing[@]}"; fi
  scripts/install-deps.sh --play
}

# apt-get source needs a deb-src entry; one for the system's release is
# added when none is there.
ensure_sources() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "Adding Debian's source packages for $codename to apt"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | "${sudo[@]}" tee /etc/apt/sources.list.d/web-build-src.sources >/dev/null
  "${sudo[@]}" apt-get update -qq
}

# The unpacked source of a Debian source package, fetched once.
source_of() {
  local package=$1 found
  found=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  if [ -z "$found" ]; then
    (cd "$deps/src" && apt-get source -qq "$package" >/dev/null 2>&1) || {
      ensure_sources
      (cd "$deps/src" && apt-get source -qq "$package" >/dev/null)
    }
    found=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  fi
  [ -n "$found" ] || { echo "web.sh: no source of $package" >&2; exit 1; }
  echo "$found"
}

# Built with threads, as the games are: a library without them cannot be
# linked into a page that shares its memory with workers.
build_deps() {
  mkdir -p "$deps/src" "$prefix"
  local flags="-O2 -pthread"
  if [ ! -f "$prefix/lib/libz.a" ]; then
    local zlib
    zlib=$(source_of zlib zlib)
    rm -rf "$deps/zlib" && cp -r "$zlib" "$deps/zlib"
    (cd "$deps/zlib" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
      emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)
  fi
  if [ ! -f "$prefix/lib/libpng16.a" ]; then
    local png
    png=$(source_of libpng1.6 libpng1.6)
    emcmake cmake -S "$png" -B "$deps/libpng" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DZLIB_ROOT="$prefix" -DCMAKE_C_FLAGS="-pthread" \
      -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF >/dev/null
    cmake --build "$deps/libpng" -j "$jobs" >/dev/null && cmake --install "$deps/libpng" >/dev/null
  fi
  if [ ! -f "$prefix/lib/libSDL2.a" ]; then
    local sdl
    sdl=$(source_of libsdl2 libsdl2)
    # Only its key names and types are used: no audio, rendering or the like.
    emcmake cmake -S "$sdl" -B "$deps/sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_C_FLAGS="-pthread" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF \
      -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF \
      -DSDL_HIDAPI=OFF >/dev/null
    cmake --build "$deps/sdl2" -j "$jobs" >/dev/null && cmake --install "$deps/sdl2" >/dev/null
  fi
}

# The portable SIMD layer's headers (Highway), copied beside the libraries:
# the host's /usr/include never goes on the web compiler's include path, as
# it would take the place of the compiler's own C library headers.
copy_simd_headers() {
  if [ ! -f /usr/include/hwy/highway.h ]; then
    apt_install libhwy-dev
  fi
  rm -rf "$prefix/include/hwy"
  mkdir -p "$prefix/include"
  cp -r /usr/include/hwy "$prefix/include/hwy"
}

host_tools=(embed objmesh fontatlas host_panel_art dashboard_art coilrun_worldbase zephloop_meshes
            zephloop_trackart zephloop_ufoart maskopol_hud maskopol_world maskopol_meshes quillmere_spritesheet)

build_host_tools() {
  cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DHOST_TOOLS_ONLY=ON >/dev/null
  cmake --build "$out/host" -j "$jobs" --target "${host_tools[@]}"
}

build_games() {
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTS=OFF -DHOST_TOOLS_DIR="$out/host" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$out/cmake" -j "$jobs" --target maskopol_game zephloop_game quillmere_game coilrun_game
}

# The site: the index, each game's page, its .js, .wasm and worker, its
# icon, and its golden recordings (for the browser tests and timedemos).
assemble_site() {
  local site=$out/site
  rm -rf "$site"
  mkdir -p "$site/recordings" "$site/pictures"
  cp web/index.html web/game_page.js web/style.css "$site/"
  local executable target name
  while read -r executable target name; do
    sed -e "s/@GAME@/$executable/g" -e "s/@TITLE@/$name/g" web/game.html >"$site/$executable.html"
    for suffix in js wasm worker.js; do cp "$out/cmake/bin/$executable.$suffix" "$site/"; done
    cp tests/"$executable"/golden/*.rec "$site/recordings/"
    cp "$(find "$out/cmake/projects" -path "*icons/256/*.$executable.png" | head -n 1)" "$site/pictures/$executable.png"
  done <"$out/cmake/games.txt"
}

# The browser and its driver, for the tests and the timedemo.
install_browser() {
  if ! command -v chromium >/dev/null; then
    apt_install chromium
  fi
  if [ ! -f "$out/node/node_modules/playwright-core/package.json" ]; then
    mkdir -p "$out/node"
    (cd "$out/node" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --no-save \
      "playwright-core@$playwright_version" >/dev/null)
  fi
}

install_tools
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build_deps
copy_simd_headers
build_host_tools
build_games
assemble_site
echo "The pages are in build-web/site/ (scripts/web.sh --serve serves them)"
if $serve; then exec python3 web/serve.py "$out/site" "$port"; fi
if [ -n "$then_run" ]; then
  install_browser
  export NODE_PATH=$out/node/node_modules
  if [ "$then_run" = "--test" ]; then
    # One file at a time: each test opens pages that take several cores.
    exec node --test --test-concurrency=1 tests/web/pages.test.js
  fi
  [ -x build/bin/maskopol ] || scripts/build.sh
  exec node bench/web/timedemo.js "$out/site" build/bin
fi
