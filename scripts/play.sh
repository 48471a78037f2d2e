#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and opens it in a window.
# Any arguments are passed to the game (see README for the options); --web [--port N] builds the
# browser version instead and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
# --web [--port N]: the browser version, built and served on this machine only.
if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  if [ "${1:-}" = "--port" ]; then
    port=${2:-}
    shift $(($# >= 2 ? 2 : 1))
  fi
  case "$port" in
    '' | *[!0-9]*) echo "play: --port needs a port number, e.g. --port 8080" >&2; exit 2 ;;
  esac
  site=$(./scripts/web-build.sh | tail -n1)
  echo "play: Tessaroon in the browser at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
./scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESS_BENCH=OFF >/dev/null
cmake --build "$build" --target tessaroon
exec "$build/bin/tessaroon" "$@"
