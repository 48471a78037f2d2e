#!/usr/bin/env bash
# Builds the browser version (see web-build.sh) and plays it in Debian's Chromium, headless: the menu,
# level 1 tapped bubble by bubble, the level advanced, the page reloaded with the progress kept, the
# remote configuration fetched, the info card shared, the drawing context lost and given back.
# Writes the screenshots and the sizes and timings next to the page (build/web-site/).
set -euo pipefail
cd "$(dirname "$0")/.."
t0=$SECONDS
site=$(./scripts/web-build.sh tessaroon test_web_text | tail -n1)
echo "test-web: the browser version is built ($((SECONDS - t0)) s)"
out=$(dirname "$site")
python3 tests/web/browser_test.py "$site" --out "$out"
echo "test-web: done in $((SECONDS - t0)) s"
