#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and opens it in a window.
# Any arguments are passed to the game (see README for the options).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESS_BENCH=OFF >/dev/null
cmake --build "$build" --target tessaroon
exec "$build/bin/tessaroon" "$@"
