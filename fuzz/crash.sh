#!/usr/bin/env bash
# The long crash test: the bot's child process killed with SIGKILL KILLS times in a row on one data
# folder, each kill checked (integrity, no level lost, gems agree with progress). The test command
# runs a few dozen of these; this runs as many as asked, on an optimised build.
#
#   fuzz/crash.sh KILLS        (TESS_CRASH_BUILD: build folder, default build/crash;
#                               TESS_CRASH_GAME: the game binary to play, default that build's)
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:?usage: fuzz/crash.sh KILLS}
build=${TESS_CRASH_BUILD:-build/crash}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${TESS_CRASH_BUILD_JOBS:-4}" --target tessaroon test_game >/dev/null
cd "$build"
TESS_CRASH_KILLS="$kills" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ./test_game --gtest_filter='Crash.*' --gtest_brief=1
