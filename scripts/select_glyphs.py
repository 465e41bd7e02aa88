#!/usr/bin/env python3
"""Draws the module's check box and radio button strips into src/resources/.

Each strip is 90 x 18 pixels, RGBA: five cells of 18 x 18 for the states
normal, focused, mouse over, pressed and disabled. MulSelect1 is the empty
box, MulSelect2 the box with a blue mark, SinSelect1 the empty circle,
SinSelect2 the circle with a blue dot. Edges are smoothed by sampling each
pixel 4 x 4 times. Run it again after changing the drawing.
"""
import math
import os
import struct
import zlib

CELL = 18
SAMPLES = 4
BLUE = (67, 133, 245)
DARK_BLUE = (40, 100, 210)
GREY_MARK = (160, 160, 160)

# (border, fill, mark) for each cell, in strip order.
STATES = [
    ((170, 170, 170), (255, 255, 255), BLUE),
    (BLUE, (255, 255, 255), BLUE),
    (BLUE, (236, 243, 254), BLUE),
    (DARK_BLUE, (214, 228, 252), DARK_BLUE),
    ((200, 200, 200), (238, 238, 238), GREY_MARK),
]


def in_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def box_sample(x, y, state, marked):
    border, fill, mark = state
    if not in_round_rect(x, y, 2, 2, 16, 16, 2.5):
        return None
    if marked:
        stroke = min(segment_distance(x, y, 4.8, 9.0, 7.8, 12.0), segment_distance(x, y, 7.8, 12.0, 13.2, 6.0))
        if stroke <= 1.0:
            return mark
    if not in_round_rect(x, y, 3, 3, 15, 15, 1.5):
        return border
    return fill


def circle_sample(x, y, state, marked):
    border, fill, mark = state
    d = math.hypot(x - 9.0, y - 9.0)
    if d > 7.0:
        return None
    if d > 6.0:
        return border
    if marked and d <= 3.2:
        return mark
    return fill


def smoothed_pixel(sample):
    """RGBA bytes of one pixel: `sample(dx, dy)` is asked at SAMPLES x SAMPLES
    points inside it and answers a colour or None (nothing there)."""
    hits = []
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour = sample((sx + 0.5) / SAMPLES, (sy + 0.5) / SAMPLES)
            if colour is not None:
                hits.append(colour)
    if not hits:
        return bytes(4)
    alpha = round(255 * len(hits) / SAMPLES ** 2)
    return bytes(round(sum(c[i] for c in hits) / len(hits)) for i in range(3)) + bytes([alpha])


def render(sampler, marked):
    width = CELL * len(STATES)
    rows = []
    for py in range(CELL):
        row = bytearray()
        for px in range(width):
            state = STATES[px // CELL]
            cx = px % CELL
            row += smoothed_pixel(lambda dx, dy: sampler(cx + dx, py + dy, state, marked))
        rows.append(bytes(row))
    return width, rows


def png(width, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")
    for name, sampler, marked in (
        ("MulSelect1", box_sample, False),
        ("MulSelect2", box_sample, True),
        ("SinSelect1", circle_sample, False),
        ("SinSelect2", circle_sample, True),
    ):
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(*render(sampler, marked)))


if __name__ == "__main__":
    main()
