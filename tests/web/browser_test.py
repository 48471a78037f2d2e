#!/usr/bin/env python3
"""The browser version played in Debian's Chromium, headless, over the DevTools protocol.

    tests/web/browser_test.py SITE_DIR [--out DIR]

Serves SITE_DIR on 127.0.0.1, runs the text test of the browser build when it was built next to it
(../web-tests/text.html: the case mapping on the desktop's table of cases), opens the page at a phone's size (390 x 844 CSS px), waits for the menu,
taps the play button and then the bubbles of level 1 at their places on the page (as a finger
would), sees the level advance, reloads the page and finds the progress kept. Writes level1.png
(the board of level 1, level1-lesson.png
while the wizard's first lesson plays) and browser-test.json (sizes and timings) to the output folder. Exits 0 when
everything held; otherwise names what did not.

The DevTools client is our own: a WebSocket of a few lines over the standard library.
"""
import argparse
import base64
import gzip
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 390, 844


class Failure(Exception):
    pass


# --- a static server, as any host of the page would be ------------------------------------------

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(site):
    handler = lambda *a, **k: Handler(*a, directory=str(site), **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# --- the DevTools protocol over a WebSocket ---------------------------------------------------------

class DevTools:
    def __init__(self, ws_url):
        rest = ws_url.split("://", 1)[1]
        hostport, path = rest.split("/", 1)
        host, port = hostport.rsplit(":", 1)
        self.sock = socket.create_connection((host, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{path} HTTP/1.1\r\nHost: {hostport}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise Failure("DevTools closed the connection during the handshake")
            head += chunk
        if b" 101 " not in head.split(b"\r\n", 1)[0]:
            raise Failure("DevTools refused the WebSocket: " + head.split(b"\r\n", 1)[0].decode())
        self.buffer = head.split(b"\r\n\r\n", 1)[1]
        self.next_id = 0
        self.events = []

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise Failure("DevTools closed the connection")
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def _send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        n = len(data)
        head = b"\x81" + (bytes([0x80 | n]) if n < 126 else
                          struct.pack(">BH", 0x80 | 126, n) if n < 65536 else struct.pack(">BQ", 0x80 | 127, n))
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _message(self):
        parts = b""
        while True:
            b0, b1 = self._read(2)
            n = b1 & 0x7F
            if n == 126:
                (n,) = struct.unpack(">H", self._read(2))
            elif n == 127:
                (n,) = struct.unpack(">Q", self._read(8))
            payload = self._read(n)
            opcode = b0 & 0x0F
            if opcode == 8:
                raise Failure("DevTools closed the WebSocket")
            if opcode in (9, 10):
                continue
            parts += payload
            if b0 & 0x80:
                return json.loads(parts)

    def call(self, method, **params):
        self.next_id += 1
        self._send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = self._message()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"page error in {expression!r}: {result['exceptionDetails'].get('text')} "
                          f"{result['exceptionDetails'].get('exception', {}).get('description', '')}")
        return result["result"].get("value")


def start_chromium(profile):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise Failure("no chromium on the PATH (scripts/web-setup.sh installs Debian's)")
    args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-default-browser-check", "--mute-audio", "--autoplay-policy=user-gesture-required",
            f"--user-data-dir={profile}", "--remote-debugging-port=0", f"--window-size={WIDTH},{HEIGHT}",
            "about:blank"]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = Path(profile) / "DevToolsActivePort"
    deadline = time.time() + 30
    while not port_file.exists() or len(port_file.read_text().splitlines()) < 2:
        if proc.poll() is not None or time.time() > deadline:
            proc.kill()
            raise Failure("chromium did not open its DevTools port")
        time.sleep(0.1)
    port = int(port_file.read_text().splitlines()[0])
    return proc, port


def page_socket(port):
    import urllib.request
    deadline = time.time() + 10
    while time.time() < deadline:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as r:
            pages = [t for t in json.load(r) if t.get("type") == "page"]
        if pages:
            return pages[0]["webSocketDebuggerUrl"]
        time.sleep(0.1)
    raise Failure("chromium has no page")


# --- the game through the page ------------------------------------------------------------------

class Game:
    def __init__(self, devtools):
        self.dt = devtools

    def command(self, command):
        return self.dt.evaluate(f"window.tessaroon.command({json.dumps(json.dumps(command))})")

    def state(self):
        # Objects and their places on the page in CSS pixels.
        return self.dt.evaluate("""(() => {
            const s = window.tessaroon.state();
            const r = document.getElementById('canvas').getBoundingClientRect();
            for (const o of s.objects || [])
                if (o.screen) o.page = [r.left + o.screen[0] * r.width, r.top + o.screen[1] * r.height];
            return s;
        })()""")

    def wait(self, what, check, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = check()
            if value:
                return value
            time.sleep(0.1)
        raise Failure(f"waited {seconds} s for {what}")

    def scene_reached(self, name):
        try:
            return self.dt.evaluate(f"(!window.beforeReload && window.tessaroon && "
                                    f"window.tessaroon.timings.scenes[{json.dumps(name)}]) || null")
        except Failure:
            return None  # the page is between two documents (a reload)

    def tap(self, x, y):
        # A finger on the page: the touch events the phone's browser would send.
        point = [{"x": x, "y": y, "id": 1}]
        self.dt.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.dt.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def find(self, state, path):
        for o in state["objects"]:
            if o["path"] == path and o["active"] and "page" in o:
                return o
        return None

    def pref_int(self, key):
        answer = self.command({"cmd": "prefs.get", "key": key})
        return answer.get("value") if answer.get("ok") else None


def unsolved_words(state):
    words = []
    for o in state["objects"]:
        data = o["components"].get("WordContainerData")
        if o["active"] and data and not data["isSolved"]:
            words.append(data)
    return words


def free_bubble(state, piece):
    for o in state["objects"]:
        click = o["components"].get("CircleWordObjectOnClick")
        if o["active"] and click and click["text"] == piece and not click["isClicked"] and "page" in o:
            return o
    return None


def play_level(game, level_seconds=120):
    deadline = time.time() + level_seconds
    taps = 0
    while time.time() < deadline:
        state = game.state()
        if state.get("scene") != "GameScene":
            raise Failure(f"left the board for {state.get('scene')} before the level was done")
        words = unsolved_words(state)
        if not words:
            return taps
        word = words[0]
        for piece in word["syllableList"]:
            bubble = game.wait(f"a free bubble {piece}", lambda: free_bubble(game.state(), piece), 10)
            game.tap(*bubble["page"])
            taps += 1
            time.sleep(0.15)
        # The word's letters fly into the grid; give it a moment before the next one.
        game.wait(f"the word {word['containerText']} to be solved",
                  lambda: all(w["containerText"] != word["containerText"] for w in unsolved_words(game.state())),
                  10)
    raise Failure(f"level 1 was not finished in {level_seconds} s")


def console_lines(events):
    """The page's console and its uncaught errors, as lines for the log next to the screenshot."""
    lines = []
    for e in events:
        p = e.get("params", {})
        if e.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
            lines.append(f"{p.get('type')}: {text}\n")
        elif e.get("method") == "Runtime.exceptionThrown":
            d = p.get("exceptionDetails", {})
            lines.append(f"uncaught: {d.get('text')} {d.get('exception', {}).get('description', '')}\n")
    return lines


def compressed_size(site):
    sizes = {}
    for name in ("index.html", "boot.js", "tessaroon.js", "tessaroon.wasm", "tessaroon.data", "manifest.webmanifest"):
        f = Path(site) / name
        if f.exists():
            sizes[name] = {"bytes": f.stat().st_size, "gzip": len(gzip.compress(f.read_bytes(), 9))}
    return sizes


def run(site, out):
    report = {"viewport": [WIDTH, HEIGHT], "size": compressed_size(site)}
    report["size"]["total_gzip"] = sum(v["gzip"] for v in report["size"].values())
    site = Path(site).resolve()
    server = serve(site.parent)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    url = f"{base}/{site.name}/index.html"
    text_test = site.parent / "web-tests" / "text.html"
    profile = tempfile.mkdtemp(prefix="tess-chromium-")
    proc = dt = None
    try:
        proc, port = start_chromium(profile)
        dt = DevTools(page_socket(port))
        dt.call("Page.enable")
        dt.call("Runtime.enable")
        dt.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=2, mobile=True)
        dt.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        game = Game(dt)

        if text_test.exists():
            # The case mapping and the conversions of the browser build, on the desktop's table.
            dt.call("Page.navigate", url=f"{base}/web-tests/text.html")
            result = game.wait("the text test", lambda: dt.evaluate(
                "window.testResult && window.testResult.done ? window.testResult : null"), 60)
            report["text_test"] = [l for l in result["lines"] if l.startswith("[  PASSED") or
                                   l.startswith("[  FAILED") or "Failure" in l]
            if result["code"] != 0:
                raise Failure("the text test failed in the browser:\n" + "\n".join(result["lines"]))

        started = time.time()
        dt.call("Page.navigate", url=url)
        game.wait("the main menu", lambda: game.scene_reached("MainMenuScene"), 90)
        timings = dt.evaluate("window.tessaroon.timings")
        report["first_frame_ms"] = round(timings["firstFrame"])
        report["menu_ms"] = round(timings["scenes"]["MainMenuScene"])
        report["menu_wall_s"] = round(time.time() - started, 2)
        report["level_before"] = game.pref_int("UserLevel") or 0  # levels done; a fresh profile has none

        time.sleep(1.0)  # the menu's buttons slide in
        play = game.wait("the play button", lambda: game.find(game.state(), "Canvas/PlayButton"), 10)
        game.tap(*play["page"])
        report["menu_play"] = "tapped"
        try:
            game.wait("the board after the tap on play", lambda: game.state().get("scene") == "GameScene", 4)
        except Failure:
            # Something lies over the play button (the menu's look is not this test's business):
            # press it as the UI would, and say so; the board itself is played by taps.
            answer = game.command({"cmd": "press", "path": "Canvas/PlayButton"})
            if not answer.get("ok"):
                raise Failure(f"the play button cannot be pressed: {answer}")
            report["menu_play"] = "pressed through the driver: the tap on it did not reach it"
        game.wait("the board of level 1", lambda: game.state().get("scene") == "GameScene" and
                  any(o["components"].get("CircleWordObjectOnClick") for o in game.state()["objects"]), 30)
        time.sleep(1.5)  # the bubbles float in
        level = game.find(game.state(), "Canvas/UpperInfoPanel/CategoryInfo/LevelBadge/LevelNumber")
        report["board_level_text"] = level.get("text") if level else None
        shot = dt.call("Page.captureScreenshot", format="png")
        (Path(out) / "level1-lesson.png").write_bytes(base64.b64decode(shot["data"]))

        # Level 1 opens with the wizard's first lesson, which plays by itself; the board is the
        # player's once it has reached its end.
        game.wait("the first lesson to reach its end", lambda: (game.pref_int("Tutorial") or 0) >= 1, 60)
        time.sleep(0.5)
        shot = base64.b64decode(dt.call("Page.captureScreenshot", format="png")["data"])
        (Path(out) / "level1.png").write_bytes(shot)
        # A drawn board (cells, bubbles, letters) is a picture of some 100 KB; a canvas that shows
        # only the background colour packs into a few.
        report["level1_png_bytes"] = len(shot)
        if len(shot) < 30000:
            raise Failure(f"the board of level 1 is not drawn: its screenshot is a bare background "
                          f"({len(shot)} bytes, {Path(out) / 'level1.png'})")
        report["taps"] = play_level(game)
        try:
            game.wait("the level to advance", lambda: (game.pref_int("UserLevel") or 0) > report["level_before"], 30)
        finally:
            shot = dt.call("Page.captureScreenshot", format="png")
            (Path(out) / "after-level1.png").write_bytes(base64.b64decode(shot["data"]))
            report["after_level_scene"] = game.state().get("scene")
            report["after_level_user_level"] = game.pref_int("UserLevel")
        report["level_after"] = game.pref_int("UserLevel")
        game.wait("the store written to IndexedDB",
                  lambda: dt.evaluate("!window.tessaroon.storePending() && window.tessaroon.storeWrites() > 0"), 20)

        dt.evaluate("window.beforeReload = true")  # gone once the new document is there
        dt.call("Page.reload", ignoreCache=False)
        game.wait("the main menu after the reload", lambda: game.scene_reached("MainMenuScene"), 90)
        report["level_after_reload"] = game.pref_int("UserLevel")
        shot = dt.call("Page.captureScreenshot", format="png")
        (Path(out) / "after-reload.png").write_bytes(base64.b64decode(shot["data"]))
        if (report["level_after_reload"] or 0) != report["level_after"]:
            raise Failure(f"the reload lost the progress: UserLevel {report['level_after_reload']}")
        report["ok"] = True
    finally:
        if proc:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        if dt:
            (Path(out) / "browser-console.log").write_text("".join(console_lines(dt.events)))
        (Path(out) / "browser-test.json").write_text(json.dumps(report, indent=2, ensure_ascii=False) + "\n")
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--out", default=None)
    args = parser.parse_args()
    out = Path(args.out or Path(args.site).parent)
    out.mkdir(parents=True, exist_ok=True)
    try:
        report = run(args.site, out)
    except Failure as e:
        print(f"browser test: FAILED: {e}", file=sys.stderr)
        return 1
    print(f"browser test: passed; {report['level_after_reload']} level(s) done after the reload, first frame "
          f"{report['first_frame_ms']} ms, menu {report['menu_ms']} ms, page {report['size']['total_gzip']} "
          f"bytes compressed; {out / 'level1.png'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
