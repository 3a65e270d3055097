#!/usr/bin/env python3
"""Draws Glyphsmith's application icon at the usual desktop sizes as RGBA PNGs.

Run from the repository root: python3 scripts/make_app_icon.py
Writes resources/appicon/glyphsmith-N.png for N in SIZES. The picture: a sheet with a pixel
grid holding a heart, and a pencil over its corner. It is drawn in unit coordinates and
sampled SAMPLES x SAMPLES times per pixel. Needs only the standard library.
"""
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLES = 6

INK = (43, 54, 80)
SHEET = (251, 252, 254)
GRID = (196, 204, 218)
CELL = {'r': (222, 45, 60), 'd': (160, 24, 40), 'w': (255, 170, 180)}
HEART = (
    '.rr..rr.',
    'rwrrrrrr',
    'rrrrrrrr',
    'rrrrrrrd',
    '.rrrrrd.',
    '..rrrd..',
    '...rd...',
)
GRAPHITE, WOOD, PAINT, FERRULE, ERASER = (
    (60, 60, 66), (236, 196, 140), (250, 200, 40), (180, 184, 194), (240, 140, 160))

SHEET_LO, SHEET_HI, CORNER, BORDER = 0.06, 0.94, 0.13, 0.045
GRID_LO, CELLS = 0.15, 8
CELL_SIZE = 0.075
TIP, END, HALF = (0.50, 0.50), (0.98, 0.98), 0.085


def in_rounded_rect(x, y, lo, hi, r):
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def pencil(x, y, px):
    """The pencil's colour at (x, y), or None; px is one pixel in unit coordinates."""
    ax, ay = END[0] - TIP[0], END[1] - TIP[1]
    length = math.hypot(ax, ay)
    u = ((x - TIP[0]) * ax + (y - TIP[1]) * ay) / length
    v = abs((x - TIP[0]) * -ay + (y - TIP[1]) * ax) / length
    if u < 0 or u > length:
        return None
    cone = 0.16
    half = HALF * min(u / cone, 1.0)
    outline = max(0.018, px)
    if v > half + outline:
        return None
    if v > half - outline or u > length - outline:
        return INK
    if u < cone:
        return GRAPHITE if u < cone * 0.4 else WOOD
    if u > length - 0.07:
        return ERASER
    if u > length - 0.13:
        return FERRULE
    return PAINT


def colour_at(x, y, px):
    colour = pencil(x, y, px)
    if colour:
        return colour
    if not in_rounded_rect(x, y, SHEET_LO, SHEET_HI, CORNER):
        return None
    if not in_rounded_rect(x, y, SHEET_LO + BORDER, SHEET_HI - BORDER, CORNER - BORDER):
        return INK
    gx, gy = (x - GRID_LO) / CELL_SIZE, (y - GRID_LO) / CELL_SIZE
    if 0 <= gx < CELLS and 0 <= gy < CELLS:
        row, col = int(gy), int(gx)
        # Grid lines a pixel wide, where a pixel is small enough to leave the cells visible.
        line = px / CELL_SIZE
        if px < CELL_SIZE / 5 and (gx - col < line or gy - row < line):
            return GRID
        if row < len(HEART) and HEART[row][col] != '.':
            return CELL[HEART[row][col]]
    return SHEET


def render(size):
    px = 1.0 / size
    rows = []
    for j in range(size):
        row = bytearray()
        for i in range(size):
            r = g = b = a = 0
            for sj in range(SAMPLES):
                for si in range(SAMPLES):
                    c = colour_at((i + (si + 0.5) / SAMPLES) * px,
                                  (j + (sj + 0.5) / SAMPLES) * px, px)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, round(255 * a / SAMPLES ** 2)))
            else:
                row += b'\0\0\0\0'
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    raw = b''.join(b'\0' + row for row in rows)
    chunk = lambda tag, data: (struct.pack('>I', len(data)) + tag + data +
                               struct.pack('>I', zlib.crc32(tag + data) & 0xFFFFFFFF))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'appicon')
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(out, f'glyphsmith-{size}.png'), size, render(size))


if __name__ == '__main__':
    main()
