#!/usr/bin/env python3
"""The desktop game's start, timed as the browser test times the page's, for a side-by-side figure.

    tests/web/desktop_start.py BUILD/bin/tessaroon [--runs N]

First frame: from the process's start to its exit after one windowed frame (--frames 1; the exit
adds the shutdown, so it is an upper bound). Menu: from the process's start to the menu's screen
report in the analytics log of its data folder, which the menu sends in its first frames. Each run
starts with an empty data folder, as a fresh page's does. Needs a display: a private Xvfb is started
when DISPLAY is not set. Prints the medians as JSON.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

QUIET = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}


def first_frame_ms(game, data):
    start = time.perf_counter()
    subprocess.run([game, "--frames", "1", "--data-dir", data], check=False, timeout=120, **QUIET)
    return (time.perf_counter() - start) * 1000


def menu_ms(game, data):
    log = Path(data) / "analytics.jsonl"
    start = time.perf_counter()
    proc = subprocess.Popen([game, "--data-dir", data], **QUIET)
    try:
        while time.perf_counter() - start < 120:
            if log.exists() and '"name":"MainMenuScene"' in log.read_text(errors="replace"):
                return (time.perf_counter() - start) * 1000
            if proc.poll() is not None:
                raise SystemExit(f"the game ended (exit code {proc.returncode}) before its menu")
            time.sleep(0.002)
        raise SystemExit("no menu within 120 s")
    finally:
        proc.terminate()
        proc.wait(30)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    xvfb = None
    if not os.environ.get("DISPLAY"):
        if not shutil.which("Xvfb"):
            raise SystemExit("no DISPLAY and no Xvfb")
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
                                pass_fds=[write], **QUIET)
        os.close(write)
        with os.fdopen(read) as f:
            os.environ["DISPLAY"] = ":" + f.readline().strip()  # Xvfb writes its number once it is ready
    try:
        figures = {"first_frame_ms": [], "menu_ms": []}
        for _ in range(args.runs):
            with tempfile.TemporaryDirectory() as data:
                figures["first_frame_ms"].append(first_frame_ms(args.game, data))
            with tempfile.TemporaryDirectory() as data:
                figures["menu_ms"].append(menu_ms(args.game, data))
        print(json.dumps({k: round(statistics.median(v)) for k, v in figures.items()} |
                         {"runs": args.runs}))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait(10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
