#!/usr/bin/env python3
"""Draws the tool-button pictures and the view's cursors as 16 x 16 PNGs.

Run from the repository root: python3 scripts/make_artwork.py
Writes resources/tools/*.png and resources/cursors/*.png and prints the cursors' hot spots.
Needs only the standard library.
"""
import math
import os
import struct
import zlib

SIZE = 16
COLOURS = {
    'k': (0, 0, 0), 'w': (255, 255, 255), 'g': (128, 128, 128), 'l': (200, 200, 200),
    'e': (64, 64, 64), 'y': (250, 204, 40), 'n': (222, 172, 120), 'p': (240, 140, 160),
    'r': (220, 40, 40), 'b': (40, 90, 220), 'c': (90, 200, 240), 'G': (40, 170, 70),
    'o': (250, 150, 30), 's': (160, 160, 170),
}


class Canvas:
    def __init__(self):
        self.px = [[None] * SIZE for _ in range(SIZE)]

    def set(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < SIZE and 0 <= y < SIZE else None

    def line(self, x0, y0, x1, y1, c, dashed=False):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err, n = dx + dy, 0
        while True:
            if not dashed or (n // 2) % 2 == 0:
                self.set(x0, y0, c)
            n += 1
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c, dashed=False):
        self.line(x0, y0, x1, y0, c, dashed)
        self.line(x1, y0, x1, y1, c, dashed)
        self.line(x1, y1, x0, y1, c, dashed)
        self.line(x0, y1, x0, y0, c, dashed)

    def fill_rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, outline, fill=None):
        inside = lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
        for y in range(SIZE):
            for x in range(SIZE):
                if inside(x, y):
                    edge = not all(inside(x + dx, y + dy)
                                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                    if edge:
                        self.set(x, y, outline)
                    elif fill:
                        self.set(x, y, fill)

    def art(self, rows, x0=0, y0=0):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != '.':
                    self.set(x0 + x, y0 + y, ch)

    def halo(self, c='w'):
        """A one-pixel outline around the drawing, so that a cursor shows on any background."""
        add = []
        for y in range(SIZE):
            for x in range(SIZE):
                if self.px[y][x] is None and any(
                        self.get(x + dx, y + dy) not in (None,)
                        for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    add.append((x, y))
        for x, y in add:
            self.px[y][x] = c

    def png(self, path):
        raw = b''
        for row in self.px:
            raw += b'\0' + b''.join(
                bytes(COLOURS[c] + (255,)) if c else b'\0\0\0\0' for c in row)
        chunk = lambda tag, data: (struct.pack('>I', len(data)) + tag + data +
                                   struct.pack('>I', zlib.crc32(tag + data) & 0xFFFFFFFF))
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n')
            f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)))
            f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
            f.write(chunk(b'IEND', b''))


def diagonal_tool(c, parts, width=1):
    """A tool lying from the bottom left (its working end) to the top right.

    `parts` maps a distance along the tool (0 at the tip) to a colour, as (start, colour) pairs.
    Across the tool the outline is black."""
    for y in range(SIZE):
        for x in range(SIZE):
            across = x + y - 15          # 0 on the axis
            along = (x - y + 13) / 2.0   # 0 at the tip (1, 14), 13 at (14, 1)
            if along < 0 or along > 13:
                continue
            colour = None
            for start, col in parts:
                if along >= start:
                    colour = col
            half = width if along >= 2 else along * width / 2.0
            if abs(across) <= half:
                c.set(x, y, colour)
            elif abs(across) <= half + 1.5 and along <= 12.5:
                c.set(x, y, 'k')
    for (x, y) in ((13, 1), (14, 1), (14, 2), (13, 0), (15, 2)):
        if c.get(x, y) is None and (x + y) in (14, 15, 16, 17):
            c.set(x, y, 'k')


def pencil():
    c = Canvas()
    diagonal_tool(c, [(0, 'k'), (1, 'n'), (3.5, 'y'), (10.5, 'p')])
    return c


def eraser():
    c = Canvas()
    c.art([
        "................",
        "................",
        "........kkkkkk..",
        ".......kppppppk.",
        "......kppppppkk.",
        ".....kppppppkpk.",
        "....kppppppkppk.",
        "...kkkkkkkkpppk.",
        "...kwwwwwwkppk..",
        "...kwwwwwwkpk...",
        "...kwwwwwwkk....",
        "...kkkkkkkk.....",
        "................",
        "................",
        "................",
        "................",
    ])
    return c


def bucket():
    c = Canvas()
    c.art([
        "................",
        "......kkk.......",
        ".....k...k......",
        ".....k..kkk.....",
        "....kk.kwwwk....",
        "...kbbkwwwwwk...",
        "..kbbbbkwwwwwk..",
        ".kbbbbbbkwwwwwk.",
        ".kbbbbbbbkwwwk..",
        ".kbk.kbbbbkwk...",
        ".kbk..kbbbbk....",
        ".kbk...kbbk.....",
        ".kbk....kk......",
        ".kbk............",
        "..k.............",
        "................",
    ])
    return c


def pipette():
    c = Canvas()
    diagonal_tool(c, [(0, 'k'), (0.5, 'c'), (5, 'l'), (9, 'e')])
    return c


def letter_a(c, x0, y0):
    c.art([
        "...kk...",
        "..kkkk..",
        "..k..k..",
        ".kk..kk.",
        ".kkkkkk.",
        "kk....kk",
        "kk....kk",
    ], x0, y0)


def hand():
    c = Canvas()
    c.art([
        "................",
        ".......kk.......",
        "....kk.kwk.kk...",
        "...kwwkkwkkwwk..",
        "...kwwkkwkkwwk..",
        "...kwwkkwkkwwkk.",
        "...kwwwwwwwwwkwk",
        "kk.kwwwwwwwwwwwk",
        "kwkkwwwwwwwwwwwk",
        "kwwkwwwwwwwwwwwk",
        ".kwwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "...kwwwwwwwwwk..",
        "....kwwwwwwwk...",
        ".....kwwwwwwk...",
        ".....kkkkkkkk...",
    ])
    return c


def effects():
    """A wand with sparkles: the Effects menu."""
    c = Canvas()
    c.art([
        "...........y....",
        "..........yoy...",
        "...y.....yooy...",
        "..yoy.....yy.y..",
        "...y..........y.",
        "........kk......",
        ".......kwk...y..",
        "......kwwk..yoy.",
        ".....kkwk....y..",
        "....kekk........",
        "...keek.........",
        "..keek..........",
        ".keek...........",
        "keek............",
        "kek.............",
        "kk..............",
    ])
    return c


def crosshair(c, cx, cy, arm, colour='k'):
    for d in range(2, arm + 1):
        for sx, sy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.set(cx + sx * d, cy + sy * d, colour)


def buttons():
    out = {}
    out['paint'] = pencil()
    out['erase'] = eraser()
    c = Canvas()
    c.line(2, 13, 13, 2, 'k')
    c.line(3, 13, 13, 3, 'k')
    out['line'] = c
    out['flood'] = bucket()
    c = Canvas()
    c.ellipse(7.5, 7.5, 7, 5, 'k', 'b')
    out['fillcircle'] = c
    c = Canvas()
    c.ellipse(7.5, 7.5, 7, 5, 'k')
    out['circle'] = c
    c = Canvas()
    c.rect(1, 3, 14, 12, 'k')
    c.fill_rect(2, 4, 13, 11, 'b')
    out['fillbox'] = c
    c = Canvas()
    c.rect(1, 3, 14, 12, 'k')
    out['rect'] = c
    c = Canvas()
    c.art([
        "......kkk.......",
        "......kkk.......",
        ".....kkkkk......",
        ".....kk.kk......",
        "....kkk.kkk.....",
        "....kk...kk.....",
        "...kkk...kkk....",
        "...kkkkkkkkk....",
        "..kkkkkkkkkkk...",
        "..kk.......kk...",
        ".kkk.......kkk..",
        ".kk.........kk..",
        "kkkk.......kkkk.",
    ], 1, 2)
    out['text'] = c
    c = Canvas()
    c.rect(1, 2, 14, 13, 'k', dashed=True)
    out['region'] = c
    out['picker'] = pipette()
    c = Canvas()
    c.art([
        "................",
        "................",
        "....k...........",
        "...kk...........",
        "..kGkkkkkkkk....",
        ".kGGGGGGGGGGk...",
        "..kGkkkkkkkGGk..",
        "...kk......kGk..",
        "....k.......kGk.",
        "............kGk.",
        "............kGk.",
        "...........kGk..",
        ".......kkkkGGk..",
        ".......kGGGGk...",
        ".......kkkkk....",
        "................",
    ])
    out['undo'] = c
    c = Canvas()
    for y in range(SIZE):
        for x in range(SIZE):
            c.set(x, y, out['undo'].get(SIZE - 1 - x, y))
    out['redo'] = c
    out['effects'] = effects()
    return out


def cursors():
    """Name -> (canvas, hot spot)."""
    out = {}
    c = pencil()
    c.halo()
    out['picPencil'] = (c, (1, 14))
    c = eraser()
    c.halo()
    out['picEraser'] = (c, (4, 11))
    c = bucket()
    c.halo()
    out['picFlood'] = (c, (2, 14))
    c = hand()
    out['picHand'] = (c, (8, 8))
    c = Canvas()
    crosshair(c, 3, 3, 3)
    c.set(3, 3, 'k')
    letter_a(c, 7, 7)
    c.halo()
    out['picA'] = (c, (3, 3))
    c = pipette()
    c.halo()
    out['picColorpicker'] = (c, (1, 14))
    c = Canvas()
    crosshair(c, 7, 7, 7)
    c.set(7, 7, 'k')
    c.halo()
    out['picSelect'] = (c, (7, 7))
    return out


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
    for name, canvas in buttons().items():
        canvas.png(os.path.join(root, 'tools', name + '.png'))
    for name, (canvas, (hx, hy)) in cursors().items():
        canvas.png(os.path.join(root, 'cursors', name + '.png'))
        print(f'{name}: hot spot ({hx}, {hy})')  # the same table is in ToolCursors.cpp


if __name__ == '__main__':
    main()
