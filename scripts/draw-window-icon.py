#!/usr/bin/env python3
"""Draws the window's 32 x 32 icon, a small travelling cylinder target: range rings round the
reference well, a crosshair, and one offset well's red no-go circle. Writes the PNG given as the
first argument (src/app/TravellingCylinder.png), or, for a name ending in .ico, the same picture as a
Windows icon (src/app/win32/Kestovar.ico). Needs nothing beyond Python's standard library."""
import math
import struct
import sys
import zlib

SIZE = 32
SUB = 8  # samples per pixel side, for smooth edges
CENTRE = 15.5

NAVY = (24, 48, 96)
FACE = (236, 244, 252)
GRID = (96, 112, 136)
RED = (200, 32, 32)


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= width / 2


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) <= radius


def crosshair(x, y):
    inside = math.hypot(x - CENTRE, y - CENTRE) <= 14.5
    return inside and (abs(x - CENTRE) <= 0.5 or abs(y - CENTRE) <= 0.5)


# Painted in order, later layers over earlier ones.
LAYERS = [
    (disc(CENTRE, CENTRE, 15.0), FACE),
    (crosshair, GRID),
    (ring(CENTRE, CENTRE, 5.0, 1.0), GRID),
    (ring(CENTRE, CENTRE, 10.0, 1.0), GRID),
    (ring(CENTRE, CENTRE, 14.6, 1.6), NAVY),
    # the offset well's no-go circle, up and to the right of the reference well
    (ring(22.5, 8.5, 3.0, 1.6), RED),
    (disc(CENTRE, CENTRE, 1.6), NAVY),
]


def pixel(px, py):
    totals = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SUB):
        for sx in range(SUB):
            x = px + (sx + 0.5) / SUB
            y = py + (sy + 0.5) / SUB
            colour = None
            for covers, paint in LAYERS:
                if covers(x, y):
                    colour = paint
            if colour:
                totals[0] += colour[0]
                totals[1] += colour[1]
                totals[2] += colour[2]
                totals[3] += 1
    n = totals[3]
    if n == 0:
        return (0, 0, 0, 0)
    return (round(totals[0] / n), round(totals[1] / n), round(totals[2] / n), round(255 * n / SUB / SUB))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_file(pixels):
    rows = b"".join(b"\0" + bytes(c for rgba in row for c in rgba) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def ico_file(pixels):
    # One 32-bit image with its alpha channel; the AND mask stays clear, since the alpha decides.
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask = bytes(SIZE * SIZE // 8)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image


def main():
    pixels = [[pixel(px, py) for px in range(SIZE)] for py in range(SIZE)]
    target = sys.argv[1]
    with open(target, "wb") as out:
        out.write(ico_file(pixels) if target.endswith(".ico") else png_file(pixels))


if __name__ == "__main__":
    main()
