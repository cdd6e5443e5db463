#!/usr/bin/env python3
"""Draws the program's icon and writes it in the forms the builds use.

The picture is our own: a dark tile with a raised silver strip at its left edge, rows of drive
figures on the strip, and a yellow pointer touching it, with motion lines for the accelerator.
It is 32 x 32 pixels in the 16 colours of the standard Windows palette.

    res/make_icon.py [output folder]

writes marqel.ico (one 32 x 32, 4-bit image with its transparency mask), marqel.png (the same
picture with an alpha channel) and marqel.svg (the pixels as rectangles). The output is the
same on every run, so the files are kept in the repository and rebuilt only when this changes.
"""
import os
import struct
import sys
import zlib

SIZE = 32

# The standard 16-colour palette, in its usual order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, NAVY, TEAL, SILVER, GRAY, LIME, YELLOW, WHITE = 0, 4, 6, 7, 8, 10, 11, 15
CLEAR = None  # transparent

POINTER = [  # X outline, Y fill
    "X",
    "XX",
    "XYX",
    "XYYX",
    "XYYYX",
    "XYYYYX",
    "XYYYYYX",
    "XYYYYYYX",
    "XYYYYYYYX",
    "XYYYYXXXXX",
    "XYYXYYX",
    "XYX XYYX",
    "XX  XYYX",
    "X    XYYX",
    "     XYYX",
    "      XX",
]


def draw():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def put(x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            pixels[y][x] = colour

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                put(x, y, colour)

    # The tile: navy with a black edge and cut corners.
    fill(1, 1, 30, 30, BLACK)
    fill(2, 2, 29, 29, NAVY)
    for x, y in [(1, 1), (30, 1), (1, 30), (30, 30)]:
        put(x, y, CLEAR)
    for x, y in [(2, 2), (29, 2), (2, 29), (29, 29)]:
        put(x, y, BLACK)

    # The strip: a raised silver box at the left edge, a teal heading, rows of figures.
    fill(3, 4, 12, 27, SILVER)
    fill(3, 4, 12, 4, WHITE)
    fill(3, 4, 3, 27, WHITE)
    fill(4, 27, 12, 27, GRAY)
    fill(12, 5, 12, 27, GRAY)
    fill(5, 6, 10, 7, TEAL)
    for row in (10, 13, 16, 19, 22):
        fill(5, row, 7, row, BLACK)
        fill(9, row, 10, row, BLACK)
    fill(5, 25, 10, 25, GRAY)

    # The pointer, its tip touching the strip's edge.
    for dy, line in enumerate(POINTER):
        for dx, mark in enumerate(line):
            if mark == "X":
                put(13 + dx, 9 + dy, BLACK)
            elif mark == "Y":
                put(13 + dx, 9 + dy, YELLOW)

    # Motion lines behind the pointer: the accelerator's push.
    for row, start in ((14, 24), (17, 25), (20, 24)):
        fill(start, row, 28, row, LIME)
    return pixels


def ico_bytes(pixels):
    xor_rows = []
    and_rows = []
    for y in reversed(range(SIZE)):  # bottom-up
        row = pixels[y]
        nibbles = [0 if c is CLEAR else c for c in row]
        xor_rows.append(bytes((nibbles[x] << 4) | nibbles[x + 1] for x in range(0, SIZE, 2)))
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (1 if row[x] is CLEAR else 0)
        and_rows.append(bits.to_bytes(SIZE // 8, "big"))
    image = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    image += b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    image += b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png_bytes(pixels):
    raw = b""
    for row in pixels:
        raw += b"\x00"
        for c in row:
            raw += bytes((0, 0, 0, 0)) if c is CLEAR else bytes(PALETTE[c] + (255,))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg_text(pixels):
    rects = []
    for y, row in enumerate(pixels):
        x = 0
        while x < SIZE:
            c = row[x]
            run = 1
            while x + run < SIZE and row[x + run] == c:
                run += 1
            if c is not CLEAR:
                r, g, b = PALETTE[c]
                rects.append(f'  <rect x="{x}" y="{y}" width="{run}" height="1" fill="#{r:02x}{g:02x}{b:02x}"/>')
            x += run
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" '
            'shape-rendering="crispEdges">\n' + "\n".join(rects) + "\n</svg>\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    pixels = draw()
    with open(os.path.join(folder, "marqel.ico"), "wb") as out:
        out.write(ico_bytes(pixels))
    with open(os.path.join(folder, "marqel.png"), "wb") as out:
        out.write(png_bytes(pixels))
    with open(os.path.join(folder, "marqel.svg"), "w") as out:
        out.write(svg_text(pixels))


if __name__ == "__main__":
    main()
