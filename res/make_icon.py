#!/usr/bin/env python3
"""Draws the program's icon and writes it in the forms the builds use.

The picture is our own: a dark tile with a raised silver strip at its left edge, rows of drive
figures on the strip, and a yellow pointer touching it, with motion lines for the accelerator.
It comes twice: drawn here as 32 x 32 pixels in the 16 colours of the standard Windows palette,
and as the vector drawing res/marqel.svg, smooth at any size, of the same shapes.

    res/make_icon.py [output folder]

writes marqel.png (the 32 x 32 picture with an alpha channel: the window icon), icons/NxN.png
(the vector drawing rendered by rsvg-convert, from librsvg2-bin, at every size of the hicolor
theme the package fills) and marqel.ico (16, 24, 48 and 256 pixels from the vector drawing,
32 x 32 the 16-colour picture with its transparency mask). The output is the same on every
run, so the files are kept in the repository and rebuilt only when this or the drawing changes.
"""
import os
import struct
import subprocess
import sys
import zlib

SIZE = 32
# The sizes of the hicolor theme rendered from the vector drawing, and those of them in the .ico.
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICO_VECTOR_SIZES = (16, 24, 48, 256)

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


def ico_4bit_image(pixels):
    """The 16-colour picture as an icon image: BITMAPINFOHEADER, palette, colours, mask."""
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
    return image + b"".join(xor_rows) + b"".join(and_rows)


def ico_32bit_image(size, rgba):
    """A picture with an alpha channel as an icon image: BGRA rows bottom-up, then the mask."""
    mask_stride = (size + 31) // 32 * 4
    colours = b""
    mask = b""
    for y in reversed(range(size)):
        row = rgba[y * size * 4:(y + 1) * size * 4]
        colours += b"".join(bytes((row[x + 2], row[x + 1], row[x], row[x + 3])) for x in range(0, size * 4, 4))
        bits = 0
        for x in range(size):
            bits = (bits << 1) | (1 if row[x * 4 + 3] == 0 else 0)
        mask += (bits << (mask_stride * 8 - size)).to_bytes(mask_stride, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def ico_bytes(entries):
    """entries: (size, colour count, bits per pixel, image bytes), in the order given."""
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    images = b""
    for size, colours, bits, image in entries:
        side = 0 if size == 256 else size  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, colours, 0, 1, bits, len(image), offset)
        offset += len(image)
        images += image
    return directory + images


def png_rgba(data):
    """The pixels of an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes): size, bytes."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour_type, interlace) == (8, 6, 0), "expected 8-bit RGBA without interlace"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        out += line
        previous = line
    return width, bytes(out)


def render(svg, size):
    """The vector drawing at size x size pixels, as PNG bytes."""
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg],
                          check=True, capture_output=True).stdout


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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else here
    svg = os.path.join(here, "marqel.svg")
    pixels = draw()
    with open(os.path.join(folder, "marqel.png"), "wb") as out:
        out.write(png_bytes(pixels))
    rendered = {size: render(svg, size) for size in HICOLOR_SIZES}
    os.makedirs(os.path.join(folder, "icons"), exist_ok=True)
    for size, png in rendered.items():
        with open(os.path.join(folder, "icons", f"{size}x{size}.png"), "wb") as out:
            out.write(png)
    entries = []
    for size in sorted(ICO_VECTOR_SIZES + (SIZE,)):
        if size == SIZE:
            entries.append((SIZE, 16, 4, ico_4bit_image(pixels)))
        elif size == 256:
            entries.append((size, 0, 32, rendered[size]))  # stored as PNG, as Windows reads it at 256
        else:
            width, rgba = png_rgba(rendered[size])
            assert width == size
            entries.append((size, 0, 32, ico_32bit_image(size, rgba)))
    with open(os.path.join(folder, "marqel.ico"), "wb") as out:
        out.write(ico_bytes(entries))


if __name__ == "__main__":
    main()
