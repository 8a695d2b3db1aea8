#!/usr/bin/env python3
"""Compares two drawings (SVG, PDF or DXF) of one map made by two builds: the same text between
the numbers, and every number the same within a relative 1e-9. The map's geometry goes through
the C library's sine, cosine and arc tangent, whose last bits differ between systems; the CIR
file's numbers do not (they are byte-identical and compared with cmp). A PDF's page content is
compared, inflated; its numbers are written in hundredths, so a last bit may turn one by 0.01.

Usage: same-drawing.py A B   (exit 0 when they match, else 1 with the first difference)"""
import re
import sys
import zlib

NUMBER = re.compile(rb"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
PDF_CONTENT = re.compile(rb"/Length (\d+) /Filter /FlateDecode >>\nstream\n")


def drawing(path):
    """The bytes to compare, and the largest difference a number may show beyond the relative one."""
    data = open(path, "rb").read()
    if not data.startswith(b"%PDF-"):
        return data, 0.0
    stream = PDF_CONTENT.search(data)
    if not stream:
        sys.exit("%s has no page content" % path)
    return zlib.decompress(data[stream.end():stream.end() + int(stream.group(1))]), 0.0100001


def parts(data):
    return NUMBER.split(data), [float(n) for n in NUMBER.findall(data)]


def main():
    data_a, slack = drawing(sys.argv[1])
    data_b, _ = drawing(sys.argv[2])
    texts_a, numbers_a = parts(data_a)
    texts_b, numbers_b = parts(data_b)
    if texts_a != texts_b:
        first = next(i for i, (a, b) in enumerate(zip(texts_a, texts_b)) if a != b) if len(texts_a) == len(texts_b) else 0
        sys.exit("%s and %s differ in their text near piece %d" % (sys.argv[1], sys.argv[2], first))
    for index, (a, b) in enumerate(zip(numbers_a, numbers_b)):
        if abs(a - b) > slack + 1e-9 * max(1.0, abs(a), abs(b)):
            sys.exit("%s and %s differ at number %d: %r against %r" % (sys.argv[1], sys.argv[2], index, a, b))


if __name__ == "__main__":
    main()
