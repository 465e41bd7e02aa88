#!/usr/bin/env python3
"""Draws the insurance screens' small pictures into src/resources/.

InsuranceAdd and InsuranceAddOver are the 71 x 24 face of the policy
dialog's add button (a plus in a rounded frame; the button writes its
caption over the right part), normal and under the mouse. InsuranceRemove
is the 22 x 22 minus of a policy's remove button, InsuranceWarn the 16 x 16
warning sign of a refusal, InsuranceDetail the 20 x 20 mark in the insurance
cells of the deductions sheet that opens a month's details. Edges are
smoothed by sampling each pixel 4 x 4 times. Run it again after changing
the drawing.
"""
import math
import os

from select_glyphs import in_round_rect, png, segment_distance, smoothed_pixel

BLUE = (48, 128, 230)
FRAME = (150, 190, 240)
FRAME_OVER = (48, 128, 230)
FILL = (255, 255, 255)
FILL_OVER = (232, 242, 254)
RED = (226, 84, 72)
ORANGE = (245, 158, 30)
WHITE = (255, 255, 255)


def add_face(frame, fill):
    def sample(x, y):
        if not in_round_rect(x, y, 0.5, 0.5, 70.5, 23.5, 3.0):
            return None
        if not in_round_rect(x, y, 1.5, 1.5, 69.5, 22.5, 2.0):
            return frame
        if math.hypot(x - 14.0, y - 12.0) <= 6.5:
            if abs(x - 14.0) <= 0.9 and abs(y - 12.0) <= 4.0 or abs(y - 12.0) <= 0.9 and abs(x - 14.0) <= 4.0:
                return WHITE
            return BLUE
        return fill

    return sample


def remove(x, y):
    d = math.hypot(x - 11.0, y - 11.0)
    if d > 8.0:
        return None
    if abs(y - 11.0) <= 1.1 and abs(x - 11.0) <= 4.6:
        return WHITE
    return RED


def warn(x, y):
    inside = y >= 2.0 and y <= 14.5 and abs(x - 8.0) <= (y - 1.5) * 0.58
    if not inside:
        return None
    if segment_distance(x, y, 8.0, 6.0, 8.0, 10.0) <= 0.9 or math.hypot(x - 8.0, y - 12.4) <= 0.95:
        return WHITE
    return ORANGE


def detail(x, y):
    if not in_round_rect(x, y, 3.0, 3.0, 17.0, 17.0, 2.5):
        return None
    for cx in (6.8, 10.0, 13.2):
        if math.hypot(x - cx, y - 10.0) <= 1.2:
            return WHITE
    return BLUE


def render(sampler, width, height):
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            row += smoothed_pixel(lambda dx, dy: sampler(px + dx, py + dy))
        rows.append(bytes(row))
    return width, rows


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")
    for name, sampler, width, height in (
        ("InsuranceAdd", add_face(FRAME, FILL), 71, 24),
        ("InsuranceAddOver", add_face(FRAME_OVER, FILL_OVER), 71, 24),
        ("InsuranceRemove", remove, 22, 22),
        ("InsuranceWarn", warn, 16, 16),
        ("InsuranceDetail", detail, 20, 20),
    ):
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(*render(sampler, width, height)))


if __name__ == "__main__":
    main()
