#!/usr/bin/env bash
# Runs the Windows window's tests (CTest's Win32Window*) of a cross build under Wine, on a virtual X
# display of their own: the faces' tests (the converter's window, the map window), the end-to-end runs
# with xdotool; and those that read a console's screen back (Win32Console*), which Wine can do only
# where it can make the console's window.
# Usage: scripts/test-windows-window.sh [build folder, default build-windows]
# The Wine prefix is $WINEPREFIX, else <build folder>/wine; it gets the fonts of fonts-wine, so that
# "MS Sans Serif" is Wine's own and not a look-alike.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
bash scripts/install-deps.sh wine wine64 fonts-wine xvfb xauth xdotool imagemagick
source scripts/wine-prefix.sh "$build"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
stop() {
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"

# A server that stays between the tests makes each start fast. One already running for this prefix
# (the Windows leg keeps one) was started without this display, and the windows could not be made
# through it: it is ended first. The prefix's services start now, with no output of theirs: started
# by the first test, they would hold CTest's pipe open after it.
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p30 >/dev/null 2>&1 || true
bash cmake/wine-run.sh cmd.exe /c exit </dev/null >/dev/null 2>&1
ctest --test-dir "$build" -R '^Win32(Window|Console)' --output-on-failure
