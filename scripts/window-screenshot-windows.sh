#!/usr/bin/env bash
# Photographs the Windows window as a fresh start shows it, under Wine's virtual desktop (which
# draws the frame and title bar as Windows does) on a virtual X display, for the README.
# Usage: scripts/window-screenshot-windows.sh [build folder, default build-windows] [picture]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
picture=${2:-docs/window-windows.png}
bash scripts/install-deps.sh wine wine64 fonts-wine xvfb xauth imagemagick
source scripts/wine-prefix.sh "$build"
mkdir -p "$(dirname "$picture")"
shot=$(mktemp --suffix=.png)
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  wine explorer /desktop=Kestovar,1280x720 "$1" >/dev/null 2>&1 &
  sleep 12
  import -window root "$2"
  wineserver -k
' screenshot "$build/bin/kestovar.exe" "$shot"
# The window stands at its designed place; trimming the desktop round it leaves the window alone.
convert "$shot" -crop 380x440+905+150 +repage -trim +repage "$picture"
rm -f "$shot"
