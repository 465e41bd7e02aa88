#!/usr/bin/env python3
"""Draws the list page's small pictures into src/resources/.

CountrySearch is the 20 x 20 magnifier of the country search button;
PagePrev and PageNext are the 16 x 16 arrows of the page bar. Edges are
smoothed by sampling each pixel 4 x 4 times. Run it again after changing
the drawing.
"""
import math
import os

from select_glyphs import png, segment_distance, smoothed_pixel

GREY = (120, 120, 120)
ARROW = (150, 150, 150)


def magnifier(x, y):
    d = math.hypot(x - 8.5, y - 8.5)
    if 4.6 <= d <= 6.4:
        return GREY
    if segment_distance(x, y, 13.0, 13.0, 17.0, 17.0) <= 1.3:
        return GREY
    return None


def arrow(pointing_left):
    def sample(x, y):
        tip, back = (5.0, 11.0) if pointing_left else (11.0, 5.0)
        stroke = min(segment_distance(x, y, back, 3.5, tip, 8.0), segment_distance(x, y, tip, 8.0, back, 12.5))
        return ARROW if stroke <= 1.1 else None

    return sample


def render(sampler, size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            row += smoothed_pixel(lambda dx, dy: sampler(px + dx, py + dy))
        rows.append(bytes(row))
    return size, rows


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")
    for name, sampler, size in (
        ("CountrySearch", magnifier, 20),
        ("PagePrev", arrow(True), 16),
        ("PageNext", arrow(False), 16),
    ):
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(*render(sampler, size)))


if __name__ == "__main__":
    main()
