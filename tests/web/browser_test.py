#!/usr/bin/env python3
"""The browser version played in Debian's Chromium, headless, over the DevTools protocol.

    tests/web/browser_test.py SITE_DIR [--out DIR]

Serves SITE_DIR on 127.0.0.1, runs the text test of the browser build when it was built next to it
(../web-tests/text.html: the case mapping on the desktop's table of cases), opens the page at a
phone's size (390 x 844 CSS px), waits for the menu, taps the play button and then the bubbles of
level 1 at their places on the page (as a finger would), sees the level advance, reloads the page and
finds the progress kept. The reloaded page reads a settings file that the first one left in its data
folder: its remote configuration comes from this test's own server through the browser's fetch. On
the reloaded page the info card of level 1 is shared twice, once through a share sheet and once,
without one, to the clipboard; stubs in the page record both.

Every wait is on the page's own state (its scenes, frames, objects and store), never a guessed
time. Writes level1.png (the board of level 1 once the first lesson is over, level1-lesson.png while
it plays), browser-test.json (sizes and timings) and browser-console.log to the output folder. Exits
0 when everything held; otherwise names what did not.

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
import zlib
from pathlib import Path

WIDTH, HEIGHT = 390, 844
# Every wait below is on the page's own state; its time limit only says when to give up. A slow
# machine (two cores, the libraries still building beside it) gets them stretched by this factor.
PATIENCE = max(1.0, float(os.environ.get("TESS_WEB_PATIENCE", "3")))


class Failure(Exception):
    pass


# --- a static server, as any host of the page would be ------------------------------------------

# The remote configuration this test serves, and what the game should read from it.
REMOTE_PATH = "/remote/config.json"
REMOTE_HIDDEN = '{"staticLevelIndexes":[7,11],"levelLimits":[]}'


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}
    remote_hits = 0

    def do_GET(self):
        if self.path.split("?", 1)[0] == REMOTE_PATH:
            Handler.remote_hits += 1
            body = json.dumps({"HiddenCategories": REMOTE_HIDDEN}).encode()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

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
        self.sock = socket.create_connection((host, int(port)), timeout=60 * PATIENCE)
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


def chromium_args(chromium, profile):
    # Chromium's own headless mode (the only one since 132). WebGL runs on SwiftShader, as it does
    # on any machine without a GPU, so the game draws through the same WebGL renderer as on a phone.
    # /dev/shm is small in containers; the sandbox cannot start as root (nor in most chroots).
    args = [chromium, "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--disable-dev-shm-usage", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-default-browser-check", "--mute-audio", "--autoplay-policy=user-gesture-required",
            f"--user-data-dir={profile}", "--remote-debugging-port=0", f"--window-size={WIDTH},{HEIGHT}"]
    if os.geteuid() == 0 or os.environ.get("TESS_CHROMIUM_NO_SANDBOX"):
        args.append("--no-sandbox")
    return args + ["about:blank"]


def start_chromium(profile, log_file):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise Failure("no chromium on the PATH (scripts/web-setup.sh installs Debian's)")
    log = open(log_file, "wb")
    proc = subprocess.Popen(chromium_args(chromium, profile), stdout=log, stderr=subprocess.STDOUT)
    port_file = Path(profile) / "DevToolsActivePort"
    deadline = time.time() + 60 * PATIENCE
    while not port_file.exists() or len(port_file.read_text().splitlines()) < 2:
        if proc.poll() is not None or time.time() > deadline:
            proc.kill()
            proc.wait()
            log.close()
            tail = Path(log_file).read_text(errors="replace").strip().splitlines()[-15:]
            raise Failure("chromium did not start (exit code {}); the end of its log {}:\n{}".format(
                proc.returncode, log_file, "\n".join(tail)))
        time.sleep(0.05)
    port = int(port_file.read_text().splitlines()[0])
    return proc, port


def page_socket(port):
    import urllib.request
    deadline = time.time() + 30 * PATIENCE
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
        self.errors_seen = 0  # the page's uncaught errors already looked at

    def fail_on_page_error(self):
        # A page whose game stopped on an uncaught error never reaches what is waited for: say so
        # at once instead of at the end of the wait.
        events = self.dt.events
        for e in events[self.errors_seen:]:
            if e.get("method") == "Runtime.exceptionThrown":
                d = e.get("params", {}).get("exceptionDetails", {})
                text = d.get("exception", {}).get("description") or d.get("text", "")
                raise Failure("the page stopped on an uncaught error: " + "\n".join(text.splitlines()[:6]))
        self.errors_seen = len(events)

    def command(self, command):
        return self.dt.evaluate(f"window.tessaroon.command({json.dumps(json.dumps(command))})")

    def state(self):
        # Objects and their places on the page in CSS pixels, and the frame they were read at.
        return self.dt.evaluate("""(() => {
            const s = window.tessaroon.state();
            const r = document.getElementById('canvas').getBoundingClientRect();
            for (const o of s.objects || [])
                if (o.screen) o.page = [r.left + o.screen[0] * r.width, r.top + o.screen[1] * r.height];
            s.frame = window.tessaroon.timings.frames;
            return s;
        })()""")

    def frame(self):
        return self.dt.evaluate("window.tessaroon.timings.frames")

    def wait(self, what, check, seconds):
        seconds *= PATIENCE
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = check()
            if value:
                return value
            self.fail_on_page_error()
            time.sleep(0.05)
        raise Failure(f"waited {seconds:.0f} s for {what}")

    def next_frames(self, count=2):
        # A few of the page's own frames, so the game has run what the last input started.
        target = self.frame() + count
        self.wait(f"{count} frames", lambda: self.frame() >= target, 10)

    def within_frames(self, what, check, frames):
        """The check's answer once it holds, or None when the page has run `frames` of its own frames
        without it: a slow page is given as many frames as a fast one, not the same seconds."""
        last = self.frame() + frames
        seen = {}

        def held_or_over():
            value = check()
            if value:
                seen["value"] = value
                return True
            return self.frame() >= last
        self.wait(what, held_or_over, 30)
        return seen.get("value")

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

    def settled(self, path, seconds=15):
        """The object once it is active, on the page and standing still over a few frames (a button
        that slides or fades in is tapped where it comes to rest)."""
        last = {}

        def still():
            state = self.state()
            o = self.find(state, path)
            if not o:
                last.clear()
                return None
            place = [round(v, 1) for v in o["page"]]
            if not (0 <= place[0] <= WIDTH and 0 <= place[1] <= HEIGHT):
                last.clear()  # still off the page (a panel sliding in)
                return None
            if last.get("place") == place and state["frame"] >= last["frame"] + 3:
                return o
            if last.get("place") != place:
                last.update(place=place, frame=state["frame"])
            return None
        return self.wait(f"{path} to stand still on the page", still, seconds)

    def tap_object(self, path, seconds=15):
        o = self.settled(path, seconds)
        self.tap(*o["page"])
        return o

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


def free_count(state, piece):
    # Bubbles share their path; a piece is told by how many free bubbles still show it.
    return sum(1 for o in state["objects"] if o["active"] and
               (o["components"].get("CircleWordObjectOnClick") or {}).get("text") == piece and
               not o["components"]["CircleWordObjectOnClick"]["isClicked"])


def play_level(game, level_seconds=180):
    deadline = time.time() + level_seconds * PATIENCE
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
            # The bubble joins the word being spelled before the next piece is tapped; a bubble
            # that drifted away from under the finger is tapped again where it is now.
            for attempt in range(5):
                bubble = game.wait(f"a free bubble {piece}", lambda: free_bubble(game.state(), piece), 15)
                free = free_count(game.state(), piece)
                game.tap(*bubble["page"])
                taps += 1
                # The tap reaches the game in its next frame; a bubble still free well after that was
                # missed (it drifted) and is tapped again where it is now.
                if game.within_frames(f"the bubble {piece} to be taken",
                                      lambda: free_count(game.state(), piece) < free, 30):
                    break
                if attempt == 4:
                    raise Failure(f"the bubble {piece} was tapped five times and never taken")
        # The word's letters fly into the grid; the next word is read once this one is solved.
        try:
            game.wait(f"the word {word['containerText']} to be solved",
                      lambda: all(w["containerText"] != word["containerText"]
                                  for w in unsolved_words(game.state())), 15)
        except Failure:
            if game.state().get("scene") != "GameScene":
                continue
            raise
    raise Failure(f"level 1 was not finished in {level_seconds * PATIENCE:.0f} s")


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


def png_pixels(data):
    """Width, height and rows of RGB triples of a screenshot (8-bit RGB or RGBA, as Chromium writes)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    pos, idat, head = 8, b"", None
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in (2, 6) or interlace:
        raise Failure(f"the screenshot is a PNG of a kind this test does not read ({head})")
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * step
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = prev[i], prev[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def white_near(picture, point, reach=12):
    """Whether the screenshot shows white (letters) within `reach` CSS px of a point on the page."""
    width, height, rows = picture
    sx, sy = width / WIDTH, height / HEIGHT
    x, y, r = int(point[0] * sx), int(point[1] * sy), int(reach * sx)
    return any(min(rows[min(max(y + dy, 0), height - 1)][min(max(x + dx, 0), width - 1)]) > 200
               for dx in range(-r, r + 1, 2) for dy in range(-r, r + 1, 2))


def bubbles_drawn(shot, state):
    """How many of the free bubbles the game places on the page show their white letters where they
    stand: a page that draws only the background, or draws it over the board, shows none (nothing
    in the background comes near white)."""
    picture = png_pixels(shot)
    bubbles = [o for o in state["objects"] if o["active"] and on_page(o) and
               not (o["components"].get("CircleWordObjectOnClick") or {"isClicked": True})["isClicked"]]
    return sum(1 for o in bubbles if white_near(picture, o["page"])), len(bubbles)


def screenshot(dt, file):
    data = base64.b64decode(dt.call("Page.captureScreenshot", format="png")["data"])
    Path(file).write_bytes(data)
    return len(data)


def write_settings(dt, settings):
    """A settings file in the page's data folder, kept in IndexedDB for the next start."""
    error = dt.evaluate(f"""new Promise(done => {{
        FS.writeFile('/data/settings.json', {json.dumps(json.dumps(settings))});
        FS.syncfs(false, e => done(e ? String(e) : ''));
    }})""")
    if error:
        raise Failure(f"the settings could not be kept in IndexedDB: {error}")


def console_has(dt, text, since=0):
    return any(text in line for line in console_lines(dt.events[since:]))


def webgl_renderer(dt):
    return dt.evaluate("""(() => {
        const g = document.createElement('canvas').getContext('webgl');
        if (!g) return null;
        const d = g.getExtension('WEBGL_debug_renderer_info');
        return d ? g.getParameter(d.UNMASKED_RENDERER_WEBGL) : g.getParameter(g.RENDERER);
    })()""")


# Stubs for the page's share sheet and clipboard that record what the game hands them.
SHARE_STUBS = """(() => {
    window.shared = [];
    Object.defineProperty(navigator, 'share', {configurable: true, writable: true,
        value: data => { window.shared.push({via: 'share', title: data.title || '', text: data.text || ''});
                         return Promise.resolve(); }});
    Object.defineProperty(navigator, 'clipboard', {configurable: true, writable: true,
        value: {writeText: text => { window.shared.push({via: 'clipboard', text: text});
                                     return Promise.resolve(); }}});
    return true;
})()"""


def reload(game):
    game.dt.evaluate("window.beforeReload = true")  # gone once the new document is there
    game.dt.call("Page.reload", ignoreCache=False)
    game.wait("the main menu after the reload", lambda: game.scene_reached("MainMenuScene"), 120)


def store_written(game):
    game.wait("the store written to IndexedDB", lambda: game.dt.evaluate(
        "!window.tessaroon.storePending() && window.tessaroon.storeWrites() > 0"), 20)


def on_page(o):
    return "page" in o and 0 <= o["page"][0] <= WIDTH and 0 <= o["page"][1] <= HEIGHT


def open_info_card(game):
    """The level map's first title opened, and the info button of its first level tapped. A
    returning player may meet the daily wheel first (it slides in over the menu): it is closed."""
    for attempt in range(3):
        for o in game.state()["objects"]:
            if o["active"] and o["path"].endswith("/TitleBar/CloseButton") and on_page(o):
                game.tap_object(o["path"])
        game.tap_object("Canvas/LevelsButton")
        try:
            game.tap_object("PanelCanvas/LevelPanel/TitleList/TitleRow1/Header", 10)
            game.tap_object("PanelCanvas/LevelPanel/TitleList/TitleRow1/InnerPanel/InnerLevel1/InfoButton", 10)
            game.wait("the info card", lambda: game.find(game.state(), "InfoCanvas/InfoPanel/Card/ShareButton"), 10)
            return
        except Failure:
            if attempt == 2:
                raise


def lose_context(game, report):
    """The browser takes the page's WebGL away and gives it back (as a phone does under memory
    pressure): the page starts again with the progress kept, and draws its menu."""
    dt = game.dt
    level = game.pref_int("UserLevel")
    store_written(game)
    dt.evaluate("window.beforeReload = true")
    if not dt.evaluate("""(() => {
            const ext = Module.ctx && Module.ctx.getExtension('WEBGL_lose_context');
            if (!ext) return false;
            window.loseContext = ext;
            ext.loseContext();
            return true;
        })()"""):
        raise Failure("the page's WebGL has no WEBGL_lose_context to take it away with")
    game.wait("the context to be lost", lambda: dt.evaluate("Module.ctx.isContextLost()"), 10)
    dt.evaluate("window.loseContext.restoreContext()")
    game.wait("the main menu after the context came back", lambda: game.scene_reached("MainMenuScene"), 120)
    if game.pref_int("UserLevel") != level:
        raise Failure(f"the lost context lost the progress: UserLevel {game.pref_int('UserLevel')}, not {level}")
    # A returning player meets the daily wheel, which slides in over the menu at once: then its
    # close button's white cross is what must show, otherwise the play button's label.
    wheel = "PanelCanvas/WheelPanel/TitleBar/CloseButton"
    if game.within_frames("the daily wheel", lambda: on_page(game.find(game.state(), wheel) or {}), 120):
        top = game.settled(wheel)
    else:
        top = game.settled("Canvas/PlayButton")
    shot = Path(game.out) / "after-context-loss.png"
    screenshot(dt, shot)
    if not white_near(png_pixels(shot.read_bytes()), top["page"], 30):
        raise Failure(f"the menu is not drawn after the context came back: nothing white at {top['path']} ({shot})")
    report["context_loss_top"] = top["path"]
    report["context_loss"] = "the page started again with the progress kept"


def share_info_card(game, report):
    """A player past the first group of levels: its row in the level map has an info button, whose
    card is shared through the share sheet and then, with no share sheet, to the clipboard (the note
    under the card says so)."""
    dt = game.dt
    answer = game.command({"cmd": "prefs.set", "key": "UserLevel", "int": 6})
    if not answer.get("ok"):
        raise Failure(f"the store refused UserLevel 6: {answer}")
    store_written(game)
    reload(game)
    dt.evaluate(SHARE_STUBS)
    open_info_card(game)
    share = "InfoCanvas/InfoPanel/Card/ShareButton"
    text = game.wait("the info card's text", lambda: (game.find(game.state(), "InfoCanvas/InfoPanel/Card/InfoText")
                                                      or {}).get("text"), 15)
    game.tap_object(share)
    first = game.wait("the share sheet to be called", lambda: dt.evaluate("window.shared[0] || null"), 10)
    if first["via"] != "share" or text not in first["text"]:
        raise Failure(f"the share sheet got {first!r}, not the card's text {text!r}")
    game.next_frames()
    if game.find(game.state(), "InfoCanvas/InfoPanel/CopiedNote"):
        raise Failure("the note 'on the clipboard' shows after a share through the share sheet")
    dt.evaluate("delete navigator.share")
    game.tap_object(share)
    second = game.wait("the clipboard to be written", lambda: dt.evaluate("window.shared[1] || null"), 10)
    if second["via"] != "clipboard" or text not in second["text"]:
        raise Failure(f"the clipboard got {second!r}, not the card's text {text!r}")
    game.wait("the note 'on the clipboard'", lambda: game.find(game.state(), "InfoCanvas/InfoPanel/CopiedNote"), 10)
    report["share"] = {"sheet": first, "clipboard": second}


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
        proc, port = start_chromium(profile, Path(out) / "chromium.log")
        dt = DevTools(page_socket(port))
        dt.call("Page.enable")
        dt.call("Runtime.enable")
        dt.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=2, mobile=True)
        dt.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        game = Game(dt)
        game.out = out
        report["webgl"] = webgl_renderer(dt)
        if not report["webgl"]:
            raise Failure("this Chromium has no WebGL, which the game draws with on a phone")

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
        game.wait("the main menu", lambda: game.scene_reached("MainMenuScene"), 120)
        timings = dt.evaluate("window.tessaroon.timings")
        report["first_frame_ms"] = round(timings["firstFrame"])
        report["menu_ms"] = round(timings["scenes"]["MainMenuScene"])
        report["menu_wall_s"] = round(time.time() - started, 2)
        report["level_before"] = game.pref_int("UserLevel") or 0  # levels done; a fresh profile has none
        # The next start reads its remote configuration from this test's server.
        write_settings(dt, {"remoteConfigUrl": f"{base}{REMOTE_PATH}"})

        game.tap_object("Canvas/PlayButton")
        report["menu_play"] = "tapped"
        game.wait("the board of level 1", lambda: game.state().get("scene") == "GameScene" and
                  any(o["components"].get("CircleWordObjectOnClick") for o in game.state()["objects"]), 30)
        screenshot(dt, Path(out) / "level1-lesson.png")
        level = game.find(game.state(), "Canvas/UpperInfoPanel/CategoryInfo/LevelBadge/LevelNumber")
        report["board_level_text"] = level.get("text") if level else None

        # Level 1 opens with the wizard's first lesson, which plays by itself; the board is the
        # player's once it has reached its end.
        game.wait("the first lesson to reach its end", lambda: (game.pref_int("Tutorial") or 0) >= 1, 90)
        game.next_frames(3)
        shot = Path(out) / "level1.png"
        # The bubbles barely drift between the state and the picture taken right after it.
        board = game.state()
        report["level1_png_bytes"] = screenshot(dt, shot)
        drawn, total = bubbles_drawn(shot.read_bytes(), board)
        report["level1_bubbles_drawn"] = [drawn, total]
        if total == 0 or drawn < total:
            raise Failure(f"the board of level 1 is not drawn: {drawn} of its {total} bubbles show on "
                          f"the screenshot ({shot})")
        report["taps"] = play_level(game)
        try:
            game.wait("the level to advance", lambda: (game.pref_int("UserLevel") or 0) > report["level_before"], 30)
        finally:
            screenshot(dt, Path(out) / "after-level1.png")
            report["after_level_scene"] = game.state().get("scene")
            report["after_level_user_level"] = game.pref_int("UserLevel")
        report["level_after"] = game.pref_int("UserLevel")
        store_written(game)

        hits = Handler.remote_hits
        since = len(dt.events)
        reload(game)
        report["level_after_reload"] = game.pref_int("UserLevel")
        screenshot(dt, Path(out) / "after-reload.png")
        if (report["level_after_reload"] or 0) != report["level_after"]:
            raise Failure(f"the reload lost the progress: UserLevel {report['level_after_reload']}")

        # The remote value, fetched by the browser from the address in the kept settings.
        game.wait("the remote configuration to be read", lambda: console_has(dt, "REMOTE DATA LOADED", since), 30)
        if Handler.remote_hits <= hits:
            raise Failure("the reloaded page never asked this test's server for its remote configuration")
        if not console_has(dt, f"remote HiddenCategories: {REMOTE_HIDDEN}", since):
            raise Failure(f"the game did not read the served remote value {REMOTE_HIDDEN}")
        report["remote_config"] = {"requests": Handler.remote_hits - hits, "HiddenCategories": REMOTE_HIDDEN}

        share_info_card(game, report)
        lose_context(game, report)
        report["ok"] = True
    finally:
        if dt and not report.get("ok"):
            # What the page held when the test gave up, for the one who reads the failure.
            try:
                (Path(out) / "failure-state.json").write_text(json.dumps(Game(dt).state(), indent=1) + "\n")
                screenshot(dt, Path(out) / "failure.png")
            except (Failure, OSError):
                pass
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
