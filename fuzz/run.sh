#!/usr/bin/env bash
# Builds every fuzz harness with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for
# SECONDS on its seed corpus; exits non-zero on any finding.
#
#   fuzz/run.sh SECONDS [HARNESS...]
#
# TESS_FUZZ_BUILD  build folder (default build/fuzz)
# TESS_FUZZ_JOBS   libFuzzer processes per harness (default 1)
# TESS_FUZZ_RUNS   instead of SECONDS, stop each harness after this many executions
# TESS_FUZZ_MAX_LEN longest input (default 131072); the readers refuse nesting past 64 levels, so
#                  8192 reaches every depth bound and keeps long runs from slowing as inputs grow
# New interesting inputs go to <build>/fuzz-corpus/<harness>, findings to <build>/fuzz-findings/<harness>;
# the seeds in fuzz/corpus stay as they are. A finding is fixed and its input added to fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [HARNESS...]}
shift
build=${TESS_FUZZ_BUILD:-build/fuzz}
jobs=${TESS_FUZZ_JOBS:-1}
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(ContentJsonFuzz ContentXmlFuzz LevelSystemFuzz SavedLevelFuzz RemoteValuesFuzz SettingsFuzz DriverFuzz
    InfoCardsFuzz SavedRewardsFuzz)
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_FUZZ=ON \
    -DTESS_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
fi
if ! cmake --build "$build" -j "${TESS_FUZZ_BUILD_JOBS:-4}" --target fuzzers >"$build/fuzz-build.log" 2>&1; then
  tail -n 30 "$build/fuzz-build.log" >&2
  echo "fuzz: the harnesses did not build (log: $build/fuzz-build.log)" >&2
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for h in "${harnesses[@]}"; do
  corpus="$build/fuzz-corpus/$h"
  findings="$build/fuzz-findings/$h"
  mkdir -p "$corpus" "$findings"
  limit=(-max_total_time="$seconds")
  if [ -n "${TESS_FUZZ_RUNS:-}" ]; then limit=(-runs="$TESS_FUZZ_RUNS"); fi
  log="$findings/run.log"
  args=("${limit[@]}" -timeout=20 -rss_limit_mb=2048 -max_len="${TESS_FUZZ_MAX_LEN:-131072}"
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$h")
  status=0
  if [ "$jobs" -gt 1 ]; then
    # Each job is one process of the run; libFuzzer writes fuzz-<n>.log beside the findings.
    (cd "$findings" && "$OLDPWD/$build/fuzz/$h" -jobs="$jobs" -workers="$jobs" "${args[@]/#$build/$OLDPWD/$build}" \
       >"$log" 2>&1) || status=$?
  else
    "$build/fuzz/$h" "${args[@]}" >"$log" 2>&1 || status=$?
  fi
  # A single process writes no fuzz-<n>.log, and a run may print no "Done" line: neither is a failure.
  runs=$({ cat "$log" "$findings"/fuzz-*.log 2>/dev/null || true; } | { grep -o '^Done [0-9]* runs' || true; } |
         awk '{s += $2} END {print s + 0}')
  found=$(find "$findings" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
          -o -name 'oom-*' \) | wc -l)
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    echo "fuzz: $h: FINDING ($found input(s) in $findings, log $log)"
    failed+=("$h")
  else
    echo "fuzz: $h: $runs executions, no findings"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]}" >&2
  exit 1
fi
