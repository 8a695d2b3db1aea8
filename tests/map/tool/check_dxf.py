"""Draws a CIR file's map as DXF with kestovar-map and reads it back with ezdxf, an independent
reader: the audit finds no error, every well has its layer, and each well's circles and trace lie
where the CIR file puts them.

Usage: check_dxf.py KESTOVAR_MAP CIR_FILE OUTPUT_FOLDER
"""
import math
import os
import subprocess
import sys

import ezdxf


def read_cir(path):
    """The wells of a CIR file: name, circles (x, y, r) and points (x, y)."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    wells = []
    i = lines.index(b"$Head") + 5
    while i < len(lines) and lines[i] == b"$Circle":
        count = int(lines[i + 1].split(b",")[0])
        circles = [tuple(float(v) for v in line.split(b",")) for line in lines[i + 2:i + 2 + count]]
        i += 2 + count
        assert lines[i] == b"$Well"
        head = lines[i + 1]
        count = int(head.split(b",")[0])
        name = head[head.index(b'"') + 1:head.rindex(b'"')].decode("latin-1")
        points = [tuple(float(v) for v in line.split(b",")) for line in lines[i + 2:i + 2 + count]]
        i += 2 + count
        assert lines[i] == b"$Tics"
        i += 2 + int(lines[i + 1])
        wells.append({"name": name, "circles": circles, "points": points})
    return wells


def frame_of(doc):
    """The map frame: the FRAME layer's closed polyline around the reference well."""
    for polyline in doc.modelspace().query('POLYLINE[layer=="FRAME"]'):
        xs = [v.dxf.location.x for v in polyline.vertices]
        ys = [v.dxf.location.y for v in polyline.vertices]
        if min(xs) < 0 < max(xs) and min(ys) < 0 < max(ys):
            return min(xs), min(ys), max(xs), max(ys)
    raise AssertionError("no map frame")


def outline_crosses(frame, x, y, r):
    """True when the circle's outline passes through the frame: partly inside, partly outside."""
    left, bottom, right, top = frame
    nearest = math.hypot(x - min(max(x, left), right), y - min(max(y, bottom), top))
    farthest = max(math.hypot(x - cx, y - cy) for cx in (left, right) for cy in (bottom, top))
    inside = left <= x - r and x + r <= right and bottom <= y - r and y + r <= top
    return not inside and nearest < r < farthest


def check(kestovar_map, cir, folder):
    out = os.path.join(folder, os.path.splitext(os.path.basename(cir))[0] + ".dxf")
    subprocess.run([kestovar_map, cir, "-o", out], check=True)
    doc = ezdxf.readfile(out)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    assert doc.dxfversion == "AC1009", doc.dxfversion

    wells = read_cir(cir)
    layers = [layer.dxf.name for layer in doc.layers]
    for name in ("FRAME", "RINGS", "LABELS"):
        assert name in layers, (name, layers)
    well_layers = [name for name in layers if name[:1] == "W" and name[1:].split("_")[0].isdigit()]
    assert len(well_layers) == len(wells), (well_layers, len(wells))

    msp = doc.modelspace()
    rings = sorted(c.dxf.radius for c in msp.query('CIRCLE[layer=="RINGS"]'))
    assert rings and all(abs(c.dxf.center.x) < 1e-12 and abs(c.dxf.center.y) < 1e-12
                         for c in msp.query('CIRCLE[layer=="RINGS"]'))
    outer = rings[-1]
    frame = frame_of(doc)

    for number, well in enumerate(wells, 1):
        layer = next(name for name in well_layers if name.split("_")[0] == "W%d" % number)
        # A circle's line type is its own, or its layer's (the well's trace style).
        layer_type = doc.layers.get(layer).dxf.linetype
        drawn = sorted((c.dxf.center.x, c.dxf.center.y, c.dxf.radius,
                        c.dxf.get("linetype", "BYLAYER").replace("BYLAYER", layer_type))
                       for c in msp.query('CIRCLE[layer=="%s"]' % layer))
        arcs = {(a.dxf.center.x, a.dxf.center.y, a.dxf.radius) for a in msp.query('ARC[layer=="%s"]' % layer)}
        whole, cut = [], set()
        for x, y, r in well["circles"]:
            line_type = "DASHED" if r < 0 else "CONTINUOUS"
            r = abs(r)
            left, bottom, right, top = frame
            inside = left <= x - r and x + r <= right and bottom <= y - r and y + r <= top
            # Circles no larger than the outer ring set the extent, so the frame holds them whole.
            assert inside or r > outer, (well["name"], x, y, r)
            if inside:
                whole.append((x, y, r, line_type))
            elif outline_crosses(frame, x, y, r):
                cut.add((x, y, r))
        assert drawn == sorted(whole), (well["name"], drawn, sorted(whole))
        assert arcs == cut, (well["name"], arcs, cut)

        traces = list(msp.query('POLYLINE[layer=="%s"]' % layer))
        if well["points"]:
            assert len(traces) == 1, (well["name"], len(traces))
            vertices = [(v.dxf.location.x, v.dxf.location.y) for v in traces[0].vertices]
            assert vertices == well["points"], (well["name"], vertices)
        else:
            assert not traces, well["name"]

    labels = {t.dxf.text for t in msp.query('TEXT[layer=="LABELS"]')}
    for letter in "NESW":
        assert letter in labels, letter


if __name__ == "__main__":
    check(*sys.argv[1:4])
    print("ok")
