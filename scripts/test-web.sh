#!/usr/bin/env bash
# Builds the browser version (see web-build.sh) and plays it in Debian's Chromium, headless: the menu,
# level 1 tapped bubble by bubble, the level advanced, the page reloaded with the progress kept.
# Writes the screenshot of level 1 and the sizes and timings next to the page (build/web-site/).
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(./scripts/web-build.sh tessaroon test_web_text | tail -n1)
out=$(dirname "$site")
python3 tests/web/browser_test.py "$site" --out "$out"
