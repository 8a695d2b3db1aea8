#!/usr/bin/env bash
# The real Windows window, driven as a user drives it: types the report's and the output's paths
# with xdotool, clicks Convert, answers the message boxes with Enter, closes the window with Escape,
# and compares the two files with those that kestovar-convert.exe writes from the same report.
# Usage: window-end-to-end.sh KESTOVAR.EXE KESTOVAR-CONVERT.EXE REPORT
# Needs DISPLAY (an X server with no window manager, such as Xvfb) and a Wine prefix in WINEPREFIX.
set -euo pipefail
window_exe=$1 convert_exe=$2 report=$3
export WINEDEBUG=-all

work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-window.XXXXXX")
window_pid=
finish() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
mkdir "$work/window" "$work/command"
cp "$report" "$work/window/report.txt"
cp "$report" "$work/command/report.txt"

# Console output to a file: Wine writes to the null device slowly.
wine "$convert_exe" "$(winepath -w "$work/command/report.txt")" >"$work/command.log" 2>&1 || true

wine "$window_exe" >"$work/window.log" 2>&1 &
window_pid=$!
main=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestovar$' | head -n 1)
# Without a window manager the X window is the client area; the designed places count from there.
click_at() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
xdotool windowfocus --sync "$main"
click_at 200 35   # eRondFile: 112 + 8, 24 + 0 in the client area, inside the box
xdotool type --delay 2 "$(winepath -w "$work/window/report.txt")"
xdotool key Tab
xdotool type --delay 2 "$(winepath -w "$work/window/report.cir")"
click_at 285 316  # BBConvert's middle: 248 + 37, 304 + 12

# Every message box is a window of the same caption; Enter dismisses it. Done when both files are
# there and no box has shown for a while.
answered=0 quiet=0
for _ in $(seq 600); do
  box=$(xdotool search --onlyvisible --name '^Kestovar$' | grep -vx "$main" | head -n 1 || true)
  if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box" key Return
    answered=$((answered + 1)) quiet=0
  elif [ -f "$work/window/report.cir" ] && [ -f "$work/window/report.bla" ]; then
    quiet=$((quiet + 1))
    [ "$quiet" -ge 10 ] && break
  fi
  sleep 0.1
done

xdotool windowfocus --sync "$main" key Escape
for _ in $(seq 100); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$window_pid" 2>/dev/null; then
  echo "FAIL: Escape did not close the window" >&2
  exit 1
fi
window_pid=

status=0
for file in report.cir report.bla; do
  if ! cmp "$work/window/$file" "$work/command/$file"; then
    echo "FAIL: the window's $file differs from kestovar-convert's" >&2
    status=1
  fi
done
# The window shows in boxes what the command writes as lines.
expected=$(grep -c . "$work/command.log" || true)
if [ "$answered" -ne "$expected" ]; then
  echo "FAIL: $answered message boxes answered, kestovar-convert wrote $expected messages" >&2
  status=1
fi
exit $status
