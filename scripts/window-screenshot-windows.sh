#!/usr/bin/env bash
# Photographs a Windows window as a fresh start shows it, under Wine's virtual desktop (which draws
# the frame and title bar as Windows does) on a virtual X display, for the documents: the Kestovar
# window, or with "map" the map window of the example report; at DPI dots per inch (default 96: the
# prefix's display density is set for the picture, then set back).
# Usage: scripts/window-screenshot-windows.sh [build folder, default build-windows] [picture] [map|window] [DPI]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
mode=${3:-window}
dpi=${4:-96}
if [ "$mode" = map ]; then
  picture=${2:-docs/map-window-windows.png}
  command=("$build/bin/kestovar-map.exe" 'C:\kestovar-example\np04-tc-report.txt' --size 800x500)
else
  picture=${2:-docs/window-windows.png}
  command=("$build/bin/kestovar.exe")
fi
bash scripts/install-deps.sh wine wine64 fonts-wine xvfb xauth imagemagick
source scripts/wine-prefix.sh "$build"
# The map window names its file in the title and the status bar: a short path of its own.
mkdir -p "$WINEPREFIX/drive_c/kestovar-example"
cp examples/np04-tc-report.txt "$WINEPREFIX/drive_c/kestovar-example/"
mkdir -p "$(dirname "$picture")"
# A desktop the window fits on at this density: 1280 x 720 at 96.
width=$((1280 * dpi / 96)) height=$((720 * dpi / 96))
shot=$(mktemp --suffix=.png)
wineserver -k 2>/dev/null || true
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
  shot=$1 size=$2 dpi=$3
  shift 3
  bash tests/support/wine-at-dpi.sh "$dpi" bash -c "
    wine explorer /desktop=Kestovar,$size \"\$@\" >/dev/null 2>&1 &
    sleep 12
    import -window root \"$shot\"
    wineserver -k
  " screenshot "$@"
' screenshot "$shot" "${width}x${height}" "$dpi" "${command[@]}"
# The window stands on the desktop: the desktop's colour round it is cut away.
desktop=$(convert "$shot" -format "%[pixel:p{$((width - 1)),$((height - 1))}]" info:)
convert "$shot" -bordercolor "$desktop" -border 1 -trim +repage "$picture"
rm -f "$shot"
