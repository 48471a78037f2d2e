#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer + UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESS_SANITIZE=ON -DTESS_BENCH=ON >/dev/null
cmake --build "$build"
# A short run of every fuzz harness on its seed corpus (clang, in a build of its own).
./fuzz/run.sh "${TESS_FUZZ_SECONDS:-3}"
# The browser version, built with Emscripten (its libraries from Debian's sources, cached outside
# the clone; the first run installs Emscripten and Chromium) and played in headless Chromium.
./scripts/test-web.sh
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j2
