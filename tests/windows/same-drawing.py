#!/usr/bin/env python3
"""Compares two drawings (SVG or DXF) of one map made by two builds: the same text between the
numbers, and every number the same within a relative 1e-9. The map's geometry goes through the C
library's sine, cosine and arc tangent, whose last bits differ between systems; the CIR file's
numbers do not (they are byte-identical and compared with cmp).

Usage: same-drawing.py A B   (exit 0 when they match, else 1 with the first difference)"""
import re
import sys

NUMBER = re.compile(rb"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def parts(path):
    data = open(path, "rb").read()
    return NUMBER.split(data), [float(n) for n in NUMBER.findall(data)]


def main():
    texts_a, numbers_a = parts(sys.argv[1])
    texts_b, numbers_b = parts(sys.argv[2])
    if texts_a != texts_b:
        first = next(i for i, (a, b) in enumerate(zip(texts_a, texts_b)) if a != b) if len(texts_a) == len(texts_b) else 0
        sys.exit("%s and %s differ in their text near piece %d" % (sys.argv[1], sys.argv[2], first))
    for index, (a, b) in enumerate(zip(numbers_a, numbers_b)):
        if abs(a - b) > 1e-9 * max(1.0, abs(a), abs(b)):
            sys.exit("%s and %s differ at number %d: %r against %r" % (sys.argv[1], sys.argv[2], index, a, b))


if __name__ == "__main__":
    main()
