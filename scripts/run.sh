#!/usr/bin/env bash
# Installs what is missing, builds the window, the two commands and the user's guide (not the tests)
# in build/ (or $KESTOVAR_BUILD_DIR), converts the example report into out/ (with its map), and when there is a
# display opens the Kestovar window with the example taken as if picked, and the map window of the
# example beside it; it ends when both are closed.
set -euo pipefail
cd "$(dirname "$0")/.."
KESTOVAR_TARGETS="kestovar kestovar-convert kestovar-map user_guide" bash scripts/build.sh
build_dir=${KESTOVAR_BUILD_DIR:-build}
bin=$build_dir/bin
mkdir -p out
cp examples/np04-tc-report.txt out/
"$bin/kestovar-convert" out/np04-tc-report.txt --draw-map out/np04-tc-report.png
echo "Converted examples/np04-tc-report.txt into out/: np04-tc-report.cir (CIR file),"
echo "np04-tc-report.bla (side file) and np04-tc-report.png (its travelling cylinder map)."
echo "The user's guide: $build_dir/docs/kestovar-guide.html"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the Kestovar window with the example report, and the map window of the report."
  "$bin/kestovar-map" out/np04-tc-report.txt &
  # The window at the screen's top right, so that the larger map window leaves it in sight.
  "$bin/kestovar" -qwindowgeometry -0+0 out/np04-tc-report.txt
  wait
  exit
fi
echo "No display here, so the window stays closed. From the shell:"
echo "  $bin/kestovar-convert REPORT.txt            # writes REPORT.cir and REPORT.bla"
echo "  $bin/kestovar-map REPORT.cir -o map.pdf     # draws the map (svg, png, pdf, dxf)"
