#!/usr/bin/env bash
# The Linux map window driven as a user drives it with xdotool, on a virtual X display of its own:
# started on a report, Ctrl+O, a CIR file's path typed into the open dialog and Enter, and the window
# then shows that file (its title names it, and its tabs give way to the map alone); F5 keeps it.
# Its settings go to a folder of the test's. Every wait is bounded.
# Usage: map-window-end-to-end.sh KESTOVAR-MAP REPORT CIR
set -euo pipefail
map=$1 report=$2 cir=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-map-window.XXXXXX")
window_pid= xvfb_pid=
finish() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to 20 s for a visible window whose name matches Pattern: its id on stdout.
await_window() {
  local pattern=$1 found=
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8
cp "$report" "$work/report.txt"
cp "$cir" "$work/other.cir"

"$map" "$work/report.txt" --size 480x320 >"$work/window.log" 2>&1 &
window_pid=$!
main=$(await_window 'report\.txt - kestovar-map$') || fail "the map window of report.txt did not show"
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key ctrl+o 2>/dev/null
dialog=$(await_window '^Open$') || fail "Ctrl+O showed no open dialog"
sleep 0.5
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool type --delay 5 "$work/other.cir" 2>/dev/null
xdotool key Return 2>/dev/null
await_window 'other\.cir - kestovar-map$' >/dev/null || fail "after Ctrl+O the window does not show other.cir"
if xdotool search --onlyvisible --name 'report\.txt - kestovar-map$' >/dev/null 2>&1; then
  fail "the window still names report.txt"
fi
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key F5 2>/dev/null
sleep 1
await_window 'other\.cir - kestovar-map$' >/dev/null || fail "F5 lost other.cir"
kill -0 "$window_pid" 2>/dev/null || fail "the window ended"
# The file opened is the newest of the recent files, kept in the user's settings.
grep -qF "Recent1=$work/other.cir" "$work/config/Kestovar/kestovar-map.conf" ||
  fail "the settings do not list other.cir first: $(cat "$work/config/Kestovar/kestovar-map.conf" 2>&1)"
echo "map window: Ctrl+O opened the CIR file typed into the dialog; F5 kept it; the recent files list it first"
