#!/usr/bin/env bash
# Builds the floors and the game's benchmarks (Release, no sanitizers) and prints, from one run, each
# figure beside its floor: the same work done by the bare libraries with nothing of ours around it.
#   bench/floors.sh            # build folder build/bench
#   BUILD=build/mine bench/floors.sh
#
# The figures are CPU time, so that a busy machine moves them little: a benchmark's time is its
# thread's CPU time per iteration; the start-up is timed from the moment the script starts the
# program to the return of its first SDL_RenderPresent (a probe preloaded into both programs tells
# when), as the median of the ratios of paired runs (floor, game, floor, game...), and beside it the
# CPU time of all the program's threads up to that moment.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/bench}
RUNS=${RUNS:-15}   # start-up pairs; the medians count

if [ -z "${SKIP_BUILD:-}" ]; then  # SKIP_BUILD=1: measure the binaries already in $BUILD/bin
    if [ ! -f "$BUILD/build.ninja" ]; then
        cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESS_SANITIZE=OFF -DTESS_BENCH=ON >/dev/null
    fi
    cmake --build "$BUILD" -j"${JOBS:-4}" --target tess_bench tess_floors tess_hello_window tess_first_present tessaroon >/dev/null
fi

out=$(mktemp -d)
trap 'rm -rf "$out"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
# The game logs to the console, so the figures go to files. STARTUP_ONLY=1 measures the start alone.
if [ -z "${STARTUP_ONLY:-}" ]; then
"$BUILD/bin/tess_floors" --benchmark_out="$out/floors.json" --benchmark_out_format=json \
    --benchmark_min_time=0.5 >/dev/null 2>&1
"$BUILD/bin/tess_bench" --benchmark_out="$out/ours.json" --benchmark_out_format=json --benchmark_min_time=0.5 \
    --benchmark_filter='BM_FrameOfFullBoard|BM_DrawGameSceneOffscreen|BM_LoadLevelOfTenWords|BM_LoadAllContent|BM_BotPlaysLevels|BM_SteadyFrameAllocations|BM_SteadyDrawAllocations' \
    >/dev/null 2>&1
fi

# Start-up needs a display: a private Xvfb when there is none.
if [ -z "${DISPLAY:-}" ]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    sleep 1
fi
python3 - "$out" "$BUILD" "$RUNS" <<'PY'
import json, os, statistics, subprocess, sys, tempfile, time
out, build, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def bench(file):
    if not os.path.exists(os.path.join(out, file)): return {}
    data = json.load(open(os.path.join(out, file)))
    return {b["name"].split("/")[0]: b for b in data["benchmarks"]}

floors, ours = bench("floors.json"), bench("ours.json")

def us(b):  # CPU time of one iteration, in microseconds
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[b["time_unit"]]
    return b["cpu_time"] * scale

probe = os.path.abspath(os.path.join(build, "bin", "tess_first_present.so"))

# The game starts as on any day but the first: on the data folder of an earlier start (the first
# start of all also creates the store, a few file syncs whose wait depends on the disk).
player = tempfile.TemporaryDirectory()

def first_present(cmd, which=0):
    """(wall, cpu) in microseconds from the start of cmd to its first (which=0) or second presented
    frame, or None."""
    with tempfile.TemporaryDirectory() as scratch:
        report = os.path.join(scratch, "first-present")
        env = dict(os.environ, LD_PRELOAD=probe, TESS_FIRST_PRESENT_FILE=report)
        start = time.monotonic_ns()
        subprocess.run([c.replace("@DATA@", player.name) for c in cmd], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=env, check=False)
        try:
            wall, cpu = (int(v) for v in open(report).read().splitlines()[which].split())
        except (OSError, ValueError, IndexError):
            return None
        return (wall - start) / 1e3, cpu / 1e3

def startup(floor_cmd, game_cmd):
    first_present(floor_cmd), first_present(game_cmd)  # a warm-up pair: caches, the shader cache
    pairs = []
    for _ in range(runs):
        f, g = first_present(floor_cmd), first_present(game_cmd)
        if f and g: pairs.append((f, g))
    if not pairs: return None
    med = lambda xs: statistics.median(xs)
    # The game's first frame is its launch screen (the sky's colour); its second has the pictures.
    # (its wall time holds the wait for the frame's slot at the target rate).
    two = [c if c != "1" else "2" for c in game_cmd]
    second = [s for s in (first_present(two, 1) for _ in range(runs)) if s]
    return {"wall": (med([f[0] for f, _ in pairs]), med([g[0] for _, g in pairs]),
                     med([g[0] / f[0] for f, g in pairs])),
            "cpu": (med([f[1] for f, _ in pairs]), med([g[1] for _, g in pairs]),
                    med([g[1] / f[1] for f, g in pairs])),
            "second": (med([s[0] for s in second]), med([s[1] for s in second])) if second else None}

def fmt(v):
    if v is None: return "–"
    if v >= 1e6: return f"{v / 1e6:.2f} s"
    if v >= 1e3: return f"{v / 1e3:.1f} ms"
    return f"{v:.0f} µs"

rows = []
def ratio_row(name, floor_key, ours_key, goal):
    f, o = floors.get(floor_key), ours.get(ours_key)
    if not f or not o:
        rows.append((name, "–", "–", "–", f"≤ {goal}×", "not measured")); return
    fv, ov = us(f), us(o)
    r = ov / fv
    rows.append((name, fmt(fv), fmt(ov), f"{r:.1f}×", f"≤ {goal}×", "met" if r <= goal else "not met"))

ratio_row("frame of logic + physics, full board", "BM_FloorStepFortyCircles", "BM_FrameOfFullBoard", 1.3)
ratio_row("frame drawn offscreen 1080×1920, game scene", "BM_FloorDrawFrameOffscreen", "BM_DrawGameSceneOffscreen", 2)
draw = ours.get("BM_DrawGameSceneOffscreen")
if draw:
    share = us(draw) / 33333 * 100
    rows.append(("  the same frame, share of 33 ms", "–", f"{share:.0f}%", "–", "≤ 25%", "met" if share <= 25 else "not met"))
ratio_row("LoadLevel, ten words", "BM_FloorLoadLevel", "BM_LoadLevelOfTenWords", 3)
ratio_row("loading all content of both languages", "BM_FloorParseContent", "BM_LoadAllContent", 1.5)
# The game's window is 540 x 960 points where the screen has room; the floor opens the same.
start = startup([os.path.join(build, "bin", "tess_hello_window"), "540", "960"],
                [os.path.join(build, "bin", "tessaroon"), "--frames", "1", "--data-dir", "@DATA@"])
if start:
    for key, name in (("wall", "process start to first presented frame"),
                      ("cpu", "  the same, CPU time of all its threads")):
        hello, game, r = start[key]
        rows.append((name, fmt(hello), fmt(game), f"{r:.2f}×", "≤ 1.15×", "met" if r <= 1.15 else "not met"))
    if start["second"]:
        wall, cpu = start["second"]
        rows.append(("  the game's second frame, the splash's pictures", "–", f"{fmt(wall)} ({fmt(cpu)} CPU)",
                     "–", "–", ""))
else:
    rows.append(("process start to first presented frame", "–", "–", "–", "≤ 1.15×", "not measured"))
bot = ours.get("BM_BotPlaysLevels")
if bot:
    lps = bot.get("levels/s", 0)
    rows.append(("headless bot", "–", f"{lps:.0f} levels/s", "–", "≥ 100 levels/s", "met" if lps >= 100 else "not met"))
for key, name in (("BM_SteadyFrameAllocations", "heap allocations, steady logic frame"),
                  ("BM_SteadyDrawAllocations", "heap allocations, steady drawn frame")):
    alloc = ours.get(key)
    if alloc:
        n = alloc.get("allocs/frame", -1)
        rows.append((name, "–", f"{n:.1f}", "–", "0", "met" if n == 0 else "not met"))
    else:
        rows.append((name, "–", "–", "–", "0", "not measured"))

head = ("figure", "floor", "ours", "ratio", "goal", "")
widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(6)]
print("| " + " | ".join(h.ljust(w) for h, w in zip(head, widths)) + " |")
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    print("| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |")
PY
