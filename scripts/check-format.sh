#!/usr/bin/env bash
# The look of the code is one pinned clang-format's (Debian's clang-format-14, installed by setup.sh):
# every C++ file git knows must come out of it unchanged. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: not a git checkout; nothing to check"
  exit 0
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" --dry-run -Werror
echo "check-format: every C++ file is formatted"
