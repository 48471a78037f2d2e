#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages with Emscripten, into a
# cache folder outside the clone that later builds reuse: SDL2, FreeType and SDL2_ttf, Ogg, Vorbis and
# SDL2_mixer, SDL2_image (PNG only, for screenshots), Box2D and SQLite. A library whose version is
# already in the cache is skipped. The header-only libraries are linked in from Debian's packages.
#   TESS_WEB_CACHE  the cache folder (default ~/.cache/tessaroon-web)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cache=${TESS_WEB_CACHE:-$HOME/.cache/tessaroon-web}
prefix=$cache/prefix
jobs=${TESS_WEB_JOBS:-$(($(nproc) > 6 ? 6 : $(nproc)))}  # for each library
mkdir -p "$cache/src" "$cache/build" "$prefix/include" "$prefix/lib"
# Emscripten itself uses the system libraries Debian ships prebuilt with it (its cache is frozen).

log() { echo "web-libs: $*"; }

# Debian's source of a package, unpacked with its patches; prints the folder.
source_of() {
  local pkg=$1
  (
    cd "$cache/src"
    local dir
    dir=$(find . -maxdepth 1 -type d -name "${2:-$pkg}-[0-9]*" | sort | tail -n1)
    if [ -z "$dir" ]; then
      apt-get source -q "$pkg" >"$cache/src/$pkg.fetch.log" 2>&1 ||
        { cat "$cache/src/$pkg.fetch.log" >&2; exit 1; }
      dir=$(find . -maxdepth 1 -type d -name "${2:-$pkg}-[0-9]*" | sort | tail -n1)
    fi
    echo "$cache/src/${dir#./}"
  )
}

done_mark() { echo "$prefix/.built-$1"; }
have() { [ -f "$(done_mark "$1")" ]; }

cmake_lib() {  # name source-folder cmake-args...
  local name=$1 src=$2
  shift 2
  local b=$cache/build/$name
  rm -rf "$b"
  emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$b.log" 2>&1 || { tail -n 40 "$b.log" >&2; return 1; }
  cmake --build "$b" -j"$jobs" >>"$b.log" 2>&1 || { tail -n 40 "$b.log" >&2; return 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -n 40 "$b.log" >&2; return 1; }
}

build() {  # name debian-package folder-prefix builder
  local name=$1 pkg=$2 folder=$3 builder=$4
  local src
  src=$(source_of "$pkg" "$folder")
  local tag
  # The version and the recipe: a changed recipe builds the library again.
  tag="$name-$(basename "$src" | sed "s/^$folder-//")-$(declare -f "$builder" cmake_lib | md5sum | cut -c1-8)"
  if have "$tag"; then return 0; fi
  # One builder per library at a time, also across runs of this script (play and test at once).
  (
    flock 9
    if have "$tag"; then exit 0; fi
    log "building $tag from Debian's source"
    t0=$SECONDS
    "$builder" "$src" || { log "$tag did not build (see $cache/build/$name.log)"; exit 1; }
    touch "$(done_mark "$tag")"
    log "$tag built in $((SECONDS - t0)) s"
  ) 9>"$cache/build/$name.lock"
}

b_sdl2() {
  cmake_lib sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}
b_freetype() {
  cmake_lib freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
b_ttf() {
  cmake_lib sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
# Ogg measures its integer types by running a test program, which the browser's toolchain cannot:
# the sizes are those of wasm32.
b_ogg() {
  local sizes=()
  for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
  done
  cmake_lib ogg "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
}
# Emscripten's toolchain looks for libraries under its own root only: name Ogg's files outright.
b_vorbis() {
  cmake_lib vorbis "$1" -DBUILD_TESTING=OFF -DOGG_LIBRARY="$prefix/lib/libogg.a" -DOGG_INCLUDE_DIR="$prefix/include"
}
b_mixer() {
  cmake_lib sdl2_mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
}
b_image() {
  cmake_lib sdl2_image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
b_box2d() {
  cmake_lib box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
# SQLite's source tree makes its single-file amalgamation with the host's compiler and tclsh; only
# that file is compiled for the browser. One page is one connection, and the browser's file system
# has no shared memory to map, so the store keeps a rollback journal there instead of a WAL.
b_sqlite() {
  local b=$cache/build/sqlite
  rm -rf "$b" && mkdir -p "$b"
  (
    cd "$b"
    "$1/configure" >"$b.log" 2>&1 && make sqlite3.c >>"$b.log" 2>&1 || { tail -n 40 "$b.log" >&2; exit 1; }
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
      -DSQLITE_DEFAULT_MEMSTATUS=0 >>"$b.log" 2>&1 || { tail -n 40 "$b.log" >&2; exit 1; }
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h sqlite3ext.h "$prefix/include/"
  )
}

# pugixml is one source file.
b_pugixml() {
  emcc -O2 -fexceptions -c "$1/src/pugixml.cpp" -o "$cache/build/pugixml.o" &&
    emar rcs "$prefix/lib/libpugixml.a" "$cache/build/pugixml.o" &&
    cp "$1/src/pugixml.hpp" "$1/src/pugiconfig.hpp" "$prefix/include/"
}

# Header-only libraries: Debian's headers, linked into the cache so that the browser build sees them
# without the rest of the host's /usr/include.
headers() {
  local inc=$prefix/include
  for h in nlohmann spdlog fmt CLI tweeny; do
    if [ ! -e "$inc/$h" ]; then
      if [ -e "/usr/include/$h" ]; then ln -s "/usr/include/$h" "$inc/$h"; else log "missing /usr/include/$h"; fi
    fi
  done
  true
}

t0=$SECONDS
headers
# The sources first (apt's own lock would make parallel fetches fail), then the libraries that need
# nothing of each other side by side; SDL2's add-ons once SDL2 and their codecs are there.
for pkg in libsdl2 freetype libsdl2-ttf libogg libvorbis libsdl2-mixer libsdl2-image box2d sqlite3 pugixml; do
  source_of "$pkg" >/dev/null
done
pids=()
build sdl2 libsdl2 libsdl2 b_sdl2 & pids+=($!)
build freetype freetype freetype b_freetype & pids+=($!)
(build ogg libogg libogg b_ogg && build vorbis libvorbis libvorbis b_vorbis) & pids+=($!)
build box2d box2d box2d b_box2d & pids+=($!)
build sqlite sqlite3 sqlite3 b_sqlite & pids+=($!)
build pugixml pugixml pugixml b_pugixml & pids+=($!)
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ "$failed" -eq 0 ] || { log "a library did not build (its log is in $cache/build)"; exit 1; }
pids=()
build sdl2_ttf libsdl2-ttf libsdl2-ttf b_ttf & pids+=($!)
build sdl2_mixer libsdl2-mixer libsdl2-mixer b_mixer & pids+=($!)
build sdl2_image libsdl2-image libsdl2-image b_image & pids+=($!)
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ "$failed" -eq 0 ] || { log "a library did not build (its log is in $cache/build)"; exit 1; }
[ $((SECONDS - t0)) -gt 2 ] && log "libraries ready in $prefix ($((SECONDS - t0)) s)"
exit 0
