#!/usr/bin/env bash
# Builds the browser version: Emscripten from Debian, the libraries from Debian's sources (cached
# outside the clone, see web-libs.sh), then the game into a folder of static files that any static
# server can serve. Prints the folder. Arguments: the targets to build (default: the game).
#   TESS_WEB_BUILD  the build folder (default build/web-site); the page is its site/ folder
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web-setup.sh >&2
./scripts/web-libs.sh >&2
cache=${TESS_WEB_CACHE:-$HOME/.cache/tessaroon-web}
# Emscripten's JavaScript tools need Debian's node modules (acorn), which a Node.js from elsewhere on
# the PATH does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=${TESS_WEB_BUILD:-build/web-site}
jobs=${TESS_WEB_JOBS:-$(($(nproc) > 6 ? 6 : $(nproc)))}
if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESS_BENCH=OFF \
    -DTESS_WEB_PREFIX="$cache/prefix" >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
fi
cmake --build "$build" -j"$jobs" --target "${@:-tessaroon}" >&2
echo "$build/site"
