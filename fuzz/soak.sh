#!/usr/bin/env bash
# The soak: the chaos bot plays LEVELS levels in all, alternating Turkish and English players, each a
# fresh data folder with its own chaos seed, on an optimised build. Each player starts with the
# lessons and goes on with classic levels and the daily puzzles (on later days), hints, the wheel,
# videos and ads, leaving, pausing and quitting. Stops at the first broken invariant (the bot names
# it) and prints levels, daily puzzles, hints, chaos events and wall time.
#
#   fuzz/soak.sh LEVELS        (TESS_SOAK_BUILD: build folder, default build/soak;
#                               TESS_SOAK_GAME: a game binary to use instead)
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:?usage: fuzz/soak.sh LEVELS}
build=${TESS_SOAK_BUILD:-build/soak}
chunk=${TESS_SOAK_CHUNK:-400}  # below the smaller language's level count, so every chunk plays
game=${TESS_SOAK_GAME:-}  # a game binary already built, instead of building one
if [ -z "$game" ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_BENCH=OFF >/dev/null
  fi
  cmake --build "$build" -j "${TESS_SOAK_BUILD_JOBS:-4}" --target tessaroon >/dev/null
  game="$build/bin/tessaroon"
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
played=0 events=0 seed=0 daily=0 letters=0 words=0
start=$(date +%s)
while [ "$played" -lt "$total" ]; do
  seed=$((seed + 1))
  lang=TR
  if [ $((seed % 2)) -eq 0 ]; then lang=EN; fi
  dir="$work/player$seed"
  printf '%s\n' "{\"cmd\":\"prefs.set\",\"key\":\"LangCode\",\"string\":\"$lang\"}" '{"cmd":"quit"}' \
    | "$game" --drive --headless --data-dir "$dir" >/dev/null 2>&1
  n=$((total - played < chunk ? total - played : chunk))
  status=0
  out=$("$game" --headless --bot "$n" --chaos "$seed" --data-dir "$dir" 2>&1 | tr '\r' '\n' | grep -v '^\s*$' \
        | tail -3) || status=$?
  summary=$(printf '%s\n' "$out" | grep '^bot:' | tail -1 || true)
  if [ "$status" -ne 0 ] || [ -z "$summary" ]; then
    echo "soak: player $seed ($lang, chaos seed $seed) broke an invariant:"
    printf '%s\n' "$out"
    exit 1
  fi
  levels=$(printf '%s\n' "$summary" | sed -n 's/^bot: \([0-9]*\) levels.*/\1/p')
  chaos=$(printf '%s\n' "$summary" | sed -n 's/.* \([0-9]*\) chaos events.*/\1/p')
  puzzles=$(printf '%s\n' "$summary" | sed -n 's/.* \([0-9]*\) daily puzzles.*/\1/p')
  bought=$(printf '%s\n' "$summary" | sed -n 's/.* \([0-9]*\) letters and \([0-9]*\) words bought.*/\1 \2/p')
  played=$((played + ${levels:-0}))
  events=$((events + ${chaos:-0}))
  daily=$((daily + ${puzzles:-0}))
  letters=$((letters + $(echo "${bought:-0 0}" | cut -d' ' -f1)))
  words=$((words + $(echo "${bought:-0 0}" | cut -d' ' -f2)))
  echo "soak: player $seed ($lang): $summary"
  if [ "${levels:-0}" -eq 0 ]; then
    echo "soak: player $seed played no level" >&2
    exit 1
  fi
done
echo "soak: $played levels ($daily of them daily puzzles), $letters letters and $words words bought," \
  "$events chaos events, $seed players (TR and EN), $(( $(date +%s) - start )) s, no broken invariant"
