#!/usr/bin/env python3
"""Compares two screenshots of one size (binary PPMs from grim -t ppm) and prints "inside outside":
how many pixels differ inside the rectangle X Y WIDTH HEIGHT, and how many differ outside every
rectangle given.

Usage: changed_pixels.py BEFORE.ppm AFTER.ppm X Y WIDTH HEIGHT [X Y WIDTH HEIGHT]...
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shown_rect import read_ppm  # noqa: E402


def main():
    width, height, before = read_ppm(sys.argv[1])
    other_width, other_height, after = read_ppm(sys.argv[2])
    if (width, height) != (other_width, other_height):
        raise SystemExit("the screenshots differ in size")
    numbers = [int(n) for n in sys.argv[3:]]
    rects = [numbers[i:i + 4] for i in range(0, len(numbers), 4)]

    def within(rect, x, y):
        return rect[0] <= x < rect[0] + rect[2] and rect[1] <= y < rect[1] + rect[3]

    inside = outside = 0
    for y in range(height):
        for x in range(width):
            i = 3 * (y * width + x)
            if before[i:i + 3] == after[i:i + 3]:
                continue
            if within(rects[0], x, y):
                inside += 1
            elif not any(within(rect, x, y) for rect in rects):
                outside += 1
    print(inside, outside)


main()
