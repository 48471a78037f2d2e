#!/usr/bin/env python3
"""Draws the home-screen icons of the browser build from the game's own sprites.

    build/<dir>/bin/gen_sprites /tmp/sprites && scripts/web-icons.py /tmp/sprites web

A bubble with a star in it on the game's night blue, at 192 and 512 pixels (web/icon-*.png). Plain
Python: the sprites are 8-bit RGBA PNGs as gen_sprites writes them.
"""
import struct
import sys
import zlib
from pathlib import Path


def read_png(path):
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color == 6, f"{path}: not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def sample(sprite, u, v):
    """Bilinear RGBA at (u, v) in 0..1 over the sprite."""
    w, h, rows = sprite
    x, y = u * w - 0.5, v * h - 0.5
    x0, y0 = int(x // 1), int(y // 1)
    fx, fy = x - x0, y - y0
    out = [0.0] * 4
    for dy, wy in ((0, 1 - fy), (1, fy)):
        for dx, wx in ((0, 1 - fx), (1, fx)):
            px, py = min(max(x0 + dx, 0), w - 1), min(max(y0 + dy, 0), h - 1)
            for k in range(4):
                out[k] += rows[py][px * 4 + k] * wx * wy
    return out


def draw(pixels, size, sprite, cx, cy, extent, tint=(1, 1, 1)):
    lo, hi = int((cx - extent / 2) * size), int((cx + extent / 2) * size)
    for y in range(max(lo, 0), min(hi, size)):
        for x in range(max(lo, 0), min(hi, size)):
            u = (x + 0.5) / size - (cx - extent / 2)
            v = (y + 0.5) / size - (cy - extent / 2)
            r, g, b, a = sample(sprite, u / extent, v / extent)
            a /= 255
            i = (y * size + x) * 4
            for k, c in enumerate((r * tint[0], g * tint[1], b * tint[2])):
                pixels[i + k] = int(pixels[i + k] * (1 - a) + c * a + 0.5)


def main():
    sprites, out = Path(sys.argv[1]), Path(sys.argv[2])
    bubble, star = read_png(sprites / "Bubble.png"), read_png(sprites / "Star.png")
    for size in (192, 512):
        pixels = bytearray(bytes((0x1F, 0x2A, 0x44, 0xFF)) * size * size)
        draw(pixels, size, bubble, 0.5, 0.5, 0.72, (0.55, 0.8, 1.0))  # inside the maskable safe zone
        draw(pixels, size, star, 0.5, 0.5, 0.34, (1.0, 0.85, 0.3))
        write_png(out / f"icon-{size}.png", size, pixels)
        print(f"web-icons: {out / f'icon-{size}.png'}")


if __name__ == "__main__":
    main()
