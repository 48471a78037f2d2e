#!/usr/bin/env bash
# The long crash test: the chaos bot's child process killed with SIGKILL KILLS times in a row on one
# data folder, each kill checked (integrity, nothing committed lost, gems agree with progress and the
# bot's ledger). Most kills land after 0.2 to TESS_CRASH_MAX_MS (default here 5000) ms of play, one in
# ten in the start-up. The test command runs a few dozen of these; this runs as many as asked, on an
# optimised build.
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
TESS_CRASH_KILLS="$kills" TESS_CRASH_MAX_MS="${TESS_CRASH_MAX_MS:-5000}" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ./test_game --gtest_filter='Crash.*' --gtest_brief=1
