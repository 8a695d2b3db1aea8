#!/usr/bin/env bash
# The real Windows window, driven as a user drives it: types the report's and the output's paths and
# the header with xdotool, clicks Convert, clicks OK in each message box, closes the window with
# Escape, and compares the two files with those that kestovar-convert.exe writes from the same
# report (which fills the header from the report). The header typed is that of the example report.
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
# xdotool cannot type letters beyond ASCII into Wine: the field's "\xc5sgard" becomes "Asgard" in
# both copies. The window's own tests carry every byte through the boxes.
LC_ALL=C sed '10s/\xc5/A/' "$report" >"$work/window/report.txt"
cp "$work/window/report.txt" "$work/command/report.txt"

# Console output to a file: Wine writes to the null device slowly.
if ! bash "$(dirname "$0")/../../../cmake/wine-run.sh" "$convert_exe" "$(winepath -w "$work/command/report.txt")" \
  >"$work/command.log" 2>&1; then
  echo "FAIL: expected kestovar-convert.exe to convert the report, found these messages:" >&2
  cat "$work/command.log" >&2
  exit 1
fi

wine "$window_exe" >"$work/window.log" 2>&1 &
window_pid=$!
# The main window is the first of that caption to stay: Wine may map and drop windows while it starts.
main=
for _ in $(seq 300); do
  main=$(xdotool search --onlyvisible --name '^Kestovar$' 2>/dev/null | head -n 1 || true)
  [ -n "$main" ] && sleep 0.5 && xdotool getwindowname "$main" >/dev/null 2>&1 && break
  sleep 0.2
done
if [ -z "$main" ]; then
  echo "FAIL: the window did not show" >&2
  exit 1
fi
# Without a window manager the X window is the client area: the designed places count from there.
click_at() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
type_into() { click_at "$1" "$2"; xdotool type --delay 2 "$3"; }
xdotool windowfocus --sync "$main"
type_into 200 35 "$(winepath -w "$work/window/report.txt")"   # eRondFile
xdotool key Tab
xdotool type --delay 2 "$(winepath -w "$work/window/report.cir")"
# The header the command fills from the report, typed as its user would: Well, Field, From, To.
type_into 44 162 "NP-04  (Ref: Slot 04 / Wellpath NP-04 Plan"
type_into 124 162 "Asgard West"
type_into 204 202 "500.00"
type_into 288 202 "12600.00"
click_at 285 316   # BBConvert's middle

# Every message box is a window of the same caption, with OK in the middle of its bottom row.
# Done when both files are there and no box has shown for a second.
boxes() { xdotool search --onlyvisible --name '^Kestovar$' 2>/dev/null | grep -vx "$main" || true; }
answered=0 quiet=0
for _ in $(seq 600); do
  box=$(boxes | head -n 1)
  if [ -n "$box" ] && eval "$(xdotool getwindowgeometry --shell "$box" 2>/dev/null)"; then
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 23)) click 1 2>/dev/null || true
    for _ in $(seq 50); do boxes | grep -qx "$box" || break; sleep 0.1; done
    answered=$((answered + 1)) quiet=0
  elif [ -f "$work/window/report.cir" ] && [ -f "$work/window/report.bla" ]; then
    quiet=$((quiet + 1))
    [ "$quiet" -ge 10 ] && break
  fi
  sleep 0.1
done

xdotool windowfocus --sync "$main" key Escape 2>/dev/null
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
