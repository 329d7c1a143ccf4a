#!/usr/bin/env python3
"""Draws the four icons of the bundled promotion list (flat colours, 128x128 PNG).

Run from the repository root: python3 tools/make_promo_icons.py
Writes assets/promotion/icons/*.png. Needs only the standard library.
"""
import math
import os
import struct
import zlib

SIZE = 128
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "promotion", "icons")


def png(path, pixels):
    """pixels: list of rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def rounded_square(x, y, radius=22):
    """Inside test of the icon's rounded background."""
    cx = min(max(x, radius), SIZE - 1 - radius)
    cy = min(max(y, radius), SIZE - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def icon(background, glyph_colour, inside_glyph):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if not rounded_square(x, y):
                row.append((0, 0, 0, 0))
            elif inside_glyph(x + 0.5, y + 0.5):
                row.append(glyph_colour + (255,))
            else:
                row.append(background + (255,))
        rows.append(row)
    return rows


def pebbles(x, y):  # three stones on a river
    stones = [(44, 78, 16), (76, 58, 20), (92, 92, 12)]
    return any((x - cx) ** 2 + ((y - cy) * 1.3) ** 2 <= r ** 2 for cx, cy, r in stones)


def lantern(x, y):  # a lantern: a body and a handle
    body = abs(x - 64) <= 22 and 46 <= y <= 98
    handle = abs(math.hypot(x - 64, y - 46) - 16) <= 4 and y <= 46
    return body or handle


def stack(x, y):  # three stacked slabs, narrowing upwards
    slabs = [(96, 48), (72, 36), (48, 24)]
    return any(abs(y - top) <= 9 and abs(x - 64) <= half for top, half in slabs)


def tide(x, y):  # two waves
    return any(abs(y - (base + 8 * math.sin(x / 10.0))) <= 5 for base in (56, 82))


ICONS = {
    "pebble_drift.png": ((38, 120, 170), (235, 225, 200), pebbles),
    "lantern_hop.png": ((60, 40, 90), (250, 190, 70), lantern),
    "cloud_stacker.png": ((120, 190, 235), (255, 255, 255), stack),
    "tidepool_match.png": ((20, 150, 140), (250, 245, 230), tide),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (background, glyph, shape) in ICONS.items():
        png(os.path.join(OUT, name), icon(background, glyph, shape))
        print("wrote", os.path.normpath(os.path.join(OUT, name)))


if __name__ == "__main__":
    main()
