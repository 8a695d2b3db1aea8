"""Draws a CIR file's map as PNG with kestovar-map and reads it back with zlib and the PNG chunk
layout alone, independently of the program's writer: the signature, every chunk's CRC, an 8-bit RGB
header of the asked size, one IDAT stream whose rows undo their filters to the right length; then
the picture holds each well's colour, and black frames and text.

Usage: check_png.py KESTOVAR_MAP CIR_FILE OUTPUT_FOLDER
"""
import os
import struct
import subprocess
import sys
import zlib

WIDTH, HEIGHT = 800, 500
# The first wells' colours, as the map strokes them.
WELL_COLOURS = [(0, 114, 178), (213, 94, 0)]


def fail(message):
    print(message)
    sys.exit(1)


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"expected the PNG signature, found {data[:8]!r}")
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            fail(f"chunk {kind!r}: CRC {crc:08x}, expected {zlib.crc32(kind + body):08x}")
        yield kind, body
        at += 12 + length


def unfiltered(raw, width, height):
    stride = width * 3
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            upleft = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upleft)) & 0xFF
            elif kind != 0:
                fail(f"unknown row filter {kind}")
        rows.append(bytes(line))
        previous = line
    if at != len(raw):
        fail(f"expected {at} bytes of rows, found {len(raw)}")
    return rows


def main():
    tool, cir, folder = sys.argv[1:4]
    path = os.path.join(folder, "check_png.png")
    subprocess.run([tool, cir, "-o", path, "--size", f"{WIDTH}x{HEIGHT}"], check=True)
    with open(path, "rb") as f:
        found = list(chunks(f.read()))
    kinds = [kind for kind, _ in found]
    if kinds != [b"IHDR", b"IDAT", b"IEND"]:
        fail(f"expected IHDR, IDAT, IEND, found {kinds}")
    header = struct.unpack(">IIBBBBB", found[0][1])
    if header != (WIDTH, HEIGHT, 8, 2, 0, 0, 0):
        fail(f"expected an 8-bit RGB header of {WIDTH}x{HEIGHT}, found {header}")
    rows = unfiltered(zlib.decompress(found[1][1]), WIDTH, HEIGHT)
    pixels = {}
    for row in rows:
        for i in range(0, len(row), 3):
            pixel = row[i:i + 3]
            pixels[pixel] = pixels.get(pixel, 0) + 1
    # Pixels within a small distance of each colour, as edges blend thin lines with the white: a
    # frame line a pixel wide that falls between two rows shows as two grey ones.
    for colour, least in [(c, 30) for c in WELL_COLOURS] + [((0, 0, 0), 500)]:
        count = sum(n for pixel, n in pixels.items() if sum(abs(a - b) for a, b in zip(pixel, colour)) < 30)
        if count < least:
            fail(f"expected at least {least} pixels near {colour}, found {count}")
    print("PNG read back:", len(pixels), "colours")


main()
