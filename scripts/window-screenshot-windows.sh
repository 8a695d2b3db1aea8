#!/usr/bin/env bash
# Photographs a Windows window as a fresh start shows it, under Wine's virtual desktop (which draws
# the frame and title bar as Windows does) on a virtual X display, for the documents: the Kestovar
# window, or with "map" the map window of the example report.
# Usage: scripts/window-screenshot-windows.sh [build folder, default build-windows] [picture] [map]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
mode=${3:-}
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
shot=$(mktemp --suffix=.png)
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  shot=$1
  shift
  wine explorer /desktop=Kestovar,1280x720 "$@" >/dev/null 2>&1 &
  sleep 12
  import -window root "$shot"
  wineserver -k
' screenshot "$shot" "${command[@]}"
if [ "$mode" = map ]; then
  # The map window stands at the desktop's top left: the desktop's colour round it is cut away.
  desktop=$(convert "$shot" -format '%[pixel:p{1279,719}]' info:)
  convert "$shot" -crop 1280x720+0+0 +repage -bordercolor "$desktop" -border 1 -trim +repage "$picture"
else
  # The window stands at its designed place; trimming the desktop round it leaves the window alone.
  convert "$shot" -crop 380x440+905+150 +repage -trim +repage "$picture"
fi
rm -f "$shot"
