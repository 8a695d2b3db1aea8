"""Draws a CIR file's map as PDF with kestovar-map and reads it with poppler, an independent
reader: pdfinfo finds one page of the asked size and the well's name as the title (its runs of
blanks made one, as the title block shows it), pdftotext finds every well's name in the legend
and the file's name, beyond ASCII, as the user wrote it, and the page rendered by pdftoppm shows
each well drawn on the map in the colour the SVG map gives it. Poppler says nothing on stderr
throughout, where it would report a damaged file.

Usage: check_pdf.py KESTOVAR_MAP CIR_FILE OUTPUT_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys


def run(*command):
    result = subprocess.run(command, capture_output=True, check=True)
    assert not result.stderr, (command, result.stderr)
    return result.stdout


def cir_names(path):
    """The title's well and each well's name, as Latin-1 text."""
    lines = open(path, "rb").read().split(b"\r\n")
    head = lines[lines.index(b"$Head") + 1].decode("latin-1")
    title = re.findall(r'"([^"]*)"', head)[1]
    names = [line[line.index(b'"') + 1:line.rindex(b'"')].decode("latin-1")
             for previous, line in zip(lines, lines[1:]) if previous == b"$Well"]
    return title, names


def svg_well_colours(svg):
    """Each well's trace or circle colour in the SVG map, by its name, for the wells drawn on it."""
    colours = {}
    for group in re.finditer(rb'<g id="[^"]*" class="well" data-name="([^"]*)">(.*?)</g>', svg, re.S):
        stroke = re.search(rb'class="(?:trace|nogo)"[^>]*stroke="#([0-9a-f]{6})"', group.group(2))
        if stroke:
            colours[group.group(1).decode("utf-8")] = tuple(bytes.fromhex(stroke.group(1).decode()))
    return colours


def ppm_pixels(data):
    """The pixels of a binary PPM (P6) file as (r, g, b) tuples."""
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    body = data[fields.end():]
    return [tuple(body[i:i + 3]) for i in range(0, 3 * width * height, 3)]


def check(kestovar_map, cir, folder):
    stem = os.path.join(folder, os.path.splitext(os.path.basename(cir))[0])
    named = stem + "-\u00f8\u20ac.cir"
    shutil.copyfile(cir, named)
    subprocess.run([kestovar_map, named, "-o", stem + ".pdf", "--size", "842x595"], check=True)
    subprocess.run([kestovar_map, cir, "-o", stem + ".svg"], check=True)

    info = run("pdfinfo", stem + ".pdf").decode("utf-8")
    title, names = cir_names(cir)
    assert re.search(r"^Pages:\s+1$", info, re.M), info
    assert re.search(r"^Page size:\s+842 x 595 pts", info, re.M), info
    shown = re.sub(" +", " ", title.strip())
    assert re.search(r"^Title:\s+" + re.escape(shown) + "$", info, re.M), (shown, info)

    text = run("pdftotext", "-enc", "UTF-8", stem + ".pdf", "-").decode("utf-8")
    for name in names:
        assert name in text, (name, text)
    assert os.path.basename(named) in text, (named, text)

    pixels = ppm_pixels(run("pdftoppm", "-r", "72", stem + ".pdf"))
    colours = svg_well_colours(open(stem + ".svg", "rb").read())
    assert colours, "no well drawn"
    for name, colour in colours.items():
        near = sum(1 for pixel in pixels if sum(abs(a - b) for a, b in zip(pixel, colour)) < 40)
        assert near >= 20, (name, colour, near)


if __name__ == "__main__":
    check(*sys.argv[1:4])
    print("ok")
