#!/usr/bin/env python3
"""Prints "x y width height" of what covers the background in a screenshot (a binary PPM from
grim -t ppm): the bounding box of every pixel whose colour differs from the one at the given
background point (the bottom-right corner by default); "none" when nothing does.

Usage: shown_rect.py SCREENSHOT.ppm [--ignore X Y] [BACKGROUND_X BACKGROUND_Y]
       shown_rect.py SCREENSHOT.ppm --pixel X Y     prints the pixel's colour as rrggbb
       shown_rect.py SCREENSHOT.ppm --run X Y       prints "rrggbb first last": the pixel's colour
                                                    and the columns its run along row Y spans
       shown_rect.py SCREENSHOT.ppm --drawn WxH+X+Y...  prints 1 or 0 for each rectangle: 1 when
                                                    something is drawn there (three colours or
                                                    more, under half of its pixels black, the
                                                    colour of a window never painted)
--ignore leaves out the pointer's image, drawn from its hot spot at (X, Y) down and right.
"""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("not an 8-bit binary PPM: " + path)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def drawn(at, rect):
    size, x0, y0 = rect.split("+")
    w, h = (int(v) for v in size.split("x"))
    x0, y0 = int(x0), int(y0)
    colours, black = set(), 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            pixel = at(x, y)
            colours.add(pixel)
            black += pixel == b"\0\0\0"
    return len(colours) >= 3 and 2 * black < w * h


def main():
    width, height, pixels = read_ppm(sys.argv[1])

    def at(x, y):
        i = 3 * (y * width + x)
        return pixels[i:i + 3]

    if len(sys.argv) == 5 and sys.argv[2] == "--pixel":
        print(at(int(sys.argv[3]), int(sys.argv[4])).hex())
        return
    if len(sys.argv) == 5 and sys.argv[2] == "--run":
        x, y = int(sys.argv[3]), int(sys.argv[4])
        colour = at(x, y)
        first, last = x, x
        while first > 0 and at(first - 1, y) == colour:
            first -= 1
        while last + 1 < width and at(last + 1, y) == colour:
            last += 1
        print(colour.hex(), first, last)
        return
    if len(sys.argv) > 3 and sys.argv[2] == "--drawn":
        print(" ".join("1" if drawn(at, rect) else "0" for rect in sys.argv[3:]))
        return
    args = sys.argv[2:]
    ignore = None
    if args[:1] == ["--ignore"]:
        ignore = (int(args[1]) - 2, int(args[2]) - 2, int(args[1]) + 32, int(args[2]) + 32)
        args = args[3:]
    bx, by = (int(args[0]), int(args[1])) if len(args) == 2 else (width - 1, height - 1)
    background = at(bx, by)
    left, top, right, bottom = width, height, -1, -1
    for y in range(height):
        row = pixels[3 * y * width:3 * (y + 1) * width]
        xs = [x for x in range(width) if row[3 * x:3 * x + 3] != background
              and not (ignore and ignore[0] <= x <= ignore[2] and ignore[1] <= y <= ignore[3])]
        if xs:
            left, right = min(left, xs[0]), max(right, xs[-1])
            top, bottom = min(top, y), y
    if right < 0:
        print("none")
    else:
        print(left, top, right - left + 1, bottom - top + 1)


if __name__ == "__main__":
    main()
