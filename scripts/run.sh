#!/usr/bin/env bash
# Installs what is missing, builds the window and the two commands (not the tests) in build/ (or
# $KESTOVAR_BUILD_DIR), converts the example report into out/ (with its map), and opens the Kestovar
# window when there is a display.
set -euo pipefail
cd "$(dirname "$0")/.."
KESTOVAR_TARGETS="kestovar kestovar-convert kestovar-map" bash scripts/build.sh
bin=${KESTOVAR_BUILD_DIR:-build}/bin
mkdir -p out
cp examples/np04-tc-report.txt out/
"$bin/kestovar-convert" out/np04-tc-report.txt --draw-map out/np04-tc-report.png
echo "Converted examples/np04-tc-report.txt into out/: np04-tc-report.cir (CIR file),"
echo "np04-tc-report.bla (side file) and np04-tc-report.png (its travelling cylinder map)."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the Kestovar window."
  exec "$bin/kestovar"
fi
echo "No display here, so the window stays closed. From the shell:"
echo "  $bin/kestovar-convert REPORT.txt            # writes REPORT.cir and REPORT.bla"
echo "  $bin/kestovar-map REPORT.cir -o map.pdf     # draws the map (svg, png, pdf, dxf)"
