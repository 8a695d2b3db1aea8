#!/usr/bin/env python3
"""Draws Kestovar's icon, a small travelling cylinder target: range rings round the reference well,
a crosshair, and one offset well's red no-go circle. One description of the picture gives both
forms: a PNG of SIZE x SIZE pixels (the window's 32 x 32 icon, src/app/TravellingCylinder.png, and
the installed icons under packaging/linux/icons/), the same picture as a Windows icon of every size
Windows asks for from 100 % to 200 % display scaling (packaging/windows/Kestovar.ico), or the
scalable SVG.

Usage: draw-window-icon.py OUT.png [SIZE]   (SIZE defaults to 32)
       draw-window-icon.py OUT.ico
       draw-window-icon.py OUT.svg
Needs nothing beyond Python's standard library."""
import math
import struct
import sys
import zlib

UNITS = 32  # the picture is drawn on a 32 x 32 grid, whatever the output's size
SUB = 8  # samples per pixel side, for smooth edges
CENTRE = 15.5

NAVY = (24, 48, 96)
FACE = (236, 244, 252)
GRID = (96, 112, 136)
RED = (200, 32, 32)

# Painted in order, later shapes over earlier ones: (kind, centre x, centre y, radius, line width, colour).
# A cross is the two lines through its centre, as long as its radius on each side.
SHAPES = [
    ("disc", CENTRE, CENTRE, 15.0, 0, FACE),
    ("cross", CENTRE, CENTRE, 14.5, 1.0, GRID),
    ("ring", CENTRE, CENTRE, 5.0, 1.0, GRID),
    ("ring", CENTRE, CENTRE, 10.0, 1.0, GRID),
    ("ring", CENTRE, CENTRE, 14.6, 1.6, NAVY),
    # the offset well's no-go circle, up and to the right of the reference well
    ("ring", 22.5, 8.5, 3.0, 1.6, RED),
    ("disc", CENTRE, CENTRE, 1.6, 0, NAVY),
]


def covers(shape, x, y):
    kind, cx, cy, radius, width, _ = shape
    distance = math.hypot(x - cx, y - cy)
    if kind == "disc":
        return distance <= radius
    if kind == "ring":
        return abs(distance - radius) <= width / 2
    return distance <= radius and (abs(x - cx) <= width / 2 or abs(y - cy) <= width / 2)


def pixel(px, py, scale):
    totals = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SUB):
        for sx in range(SUB):
            x = (px + (sx + 0.5) / SUB) * scale
            y = (py + (sy + 0.5) / SUB) * scale
            colour = None
            for shape in SHAPES:
                if covers(shape, x, y):
                    colour = shape[5]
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


def rows(size):
    scale = UNITS / size
    return [[pixel(px, py, scale) for px in range(size)] for py in range(size)]


def png(size):
    data = b"".join(b"\0" + bytes(c for rgba in row for c in rgba) for row in rows(size))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b""))


# The small icon (16 at 100 %) and the large one (32 at 100 %) at each scaling up to 200 %, and the
# 256-pixel picture that Explorer's large views take.
ICO_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]


def ico():
    # 32-bit images with their alpha channels, the AND masks clear, since the alpha decides; the
    # 256-pixel one as PNG, as Windows stores that size.
    images = []
    for size in ICO_SIZES:
        if size == 256:
            images.append(png(size))
            continue
        xor = b"".join(bytes((b, g, r, a)) for row in reversed(rows(size)) for (r, g, b, a) in row)
        mask = bytes(((size + 31) // 32 * 4) * size)
        header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append(header + xor + mask)
    offset = 6 + 16 * len(images)
    directory = b""
    for size, image in zip(ICO_SIZES, images):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images)


def svg():
    def colour(rgb):
        return "#%02x%02x%02x" % rgb

    elements = []
    for kind, cx, cy, radius, width, rgb in SHAPES:
        if kind == "disc":
            elements.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, radius, colour(rgb)))
        elif kind == "ring":
            elements.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                            % (cx, cy, radius, colour(rgb), width))
        else:
            elements.append('<path d="M%g %gV%gM%g %gH%g" stroke="%s" stroke-width="%g"/>'
                            % (cx, cy - radius, cy + radius, cx - radius, cy, cx + radius, colour(rgb), width))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (UNITS, UNITS, UNITS, UNITS) + "".join("  %s\n" % e for e in elements) + "</svg>\n").encode()


def main():
    out = sys.argv[1]
    size = int(sys.argv[2]) if len(sys.argv) > 2 else UNITS
    data = svg() if out.endswith(".svg") else ico() if out.endswith(".ico") else png(size)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
