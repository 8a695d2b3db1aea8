#!/usr/bin/env bash
# The Windows map window, driven as a user drives it with xdotool: its map area's pixels against
# the PNG kestovar-map.exe writes at the same size, a wheel step that changes them and F that
# brings them back; with --watch, a file renamed over the map's with one more well, then junk (the
# last map stays, a notice across its top), then the good file again; Ctrl+S answered in the save
# dialog. From a report, after a click on a tab, which takes the focus: F still fits and Ctrl+S still
# opens the save dialog; Down and a click on the ladder set the depth cursor, Escape clears it, a
# drag sets none; Ctrl+O and a path typed into the open dialog show that file. Every wait is bounded.
# Usage: map-window-end-to-end.sh KESTOVAR-MAP.EXE CIR REPORT
# Needs DISPLAY (an X server with no window manager, such as Xvfb), ImageMagick's import and compare,
# and a Wine prefix in WINEPREFIX.
set -euo pipefail
map_exe=$1 cir=$2 report=$3
export WINEDEBUG=-all
size=480x320

work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-map-window.XXXXXX")
window_pid=
main=
finish() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each run opens as the first: without what an earlier run of the window remembered.
wine reg delete 'HKCU\Software\Kestovar' /f >/dev/null 2>&1 || true
cp "$cir" "$work/map.cir"
# One more well: the last well's sections again under another name, in a file of the watched one's
# name, which the title block shows.
mkdir "$work/more"
python3 - "$cir" "$work/more/map.cir" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
at = data.rindex(b'$Circle')
block = data[at:]
name = block.index(b'"', block.index(b'$Well')) + 1
open(sys.argv[2], 'wb').write(data + block[:name] + b'X' + block[name:])
PY
bash "$(dirname "$0")/../../../../cmake/wine-run.sh" "$map_exe" "$(winepath -w "$work/map.cir")" -o \
  "$(winepath -w "$work/expected.png")" --size "$size" >"$work/command.log" 2>&1 || fail "the PNG was not written"
bash "$(dirname "$0")/../../../../cmake/wine-run.sh" "$map_exe" "$(winepath -w "$work/more/map.cir")" -o \
  "$(winepath -w "$work/more.png")" --size "$size" >>"$work/command.log" 2>&1 || fail "the second PNG was not written"

# Starts the window on FILE (further arguments go to it) and waits for it to show: its X window in
# $main.
open_window() {
  local file=$1
  shift
  wine "$map_exe" "$(winepath -w "$file")" --size "$size" "$@" >"$work/window.log" 2>&1 &
  window_pid=$!
  main=
  for _ in $(seq 300); do
    main=$(xdotool search --onlyvisible --name "$(basename "$file") - kestovar-map\$" 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && sleep 0.5 && xdotool getwindowname "$main" >/dev/null 2>&1 && break
    sleep 0.2
  done
  [ -n "$main" ] || fail "the map window of $(basename "$file") did not show"
}
close_window() {
  kill "$window_pid" 2>/dev/null
  wait "$window_pid" 2>/dev/null || true
  window_pid=
}

# Without a window manager the X window is the menu bar and the client area; the map area of a CIR
# file's window (no tabs) is the client area's top, $top pixels down, found by find_top. A report's
# window is grabbed whole.
top=
crop=
grab() { import -window "$main" ${crop:+-crop "$crop"} +repage "$work/$1.png" 2>/dev/null; }
differs() { [ "$(compare -metric AE "$work/$1.png" "$2" null: 2>&1 || true)" != 0 ]; }
# Waits up to 20 s for a part of the window as large as the map area to equal a picture, the map
# area's first sharp picture: where it lies is the map area's place below the menu bar.
find_top() {
  local picture=$1 y
  for _ in $(seq 100); do
    import -window "$main" "$work/whole.png" 2>/dev/null
    for y in $(seq 0 40); do
      convert "$work/whole.png" -crop "$size+0+$y" +repage "$work/part.png" 2>/dev/null
      if ! differs part "$picture"; then
        top=$y
        crop=$size+0+$top
        return 0
      fi
    done
    sleep 0.2
  done
  fail "after 20 s no part of the window equals $(basename "$picture")"
}
# Waits up to 20 s for the map area to equal (or, with "not", to differ from) a picture.
await() {
  local want=$1 picture=$2
  for _ in $(seq 100); do
    grab now
    if differs now "$picture"; then [ "$want" = not ] && return 0; else [ "$want" = equal ] && return 0; fi
    sleep 0.2
  done
  fail "after 20 s the map area is still not $want to $(basename "$picture")"
}
# Waits up to 20 s for the window to differ from a picture and then to stay as it is for a second:
# the grab in NAME.
await_settled() {
  local name=$1 other=$2
  for _ in $(seq 20); do
    grab "$name"
    sleep 1
    if differs "$name" "$other"; then
      grab now
      differs now "$work/$name.png" || return 0
    fi
  done
  fail "after 20 s the window still changes or still shows $(basename "$other")"
}
# Ctrl+S, then the save dialog's file name field, which has the focus: the name typed, Enter.
save_as() {
  local file=$1 dialog=
  xdotool key ctrl+s 2>/dev/null
  for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --name '^Save view as$' 2>/dev/null | head -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "the save dialog did not show"
  sleep 0.5
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  # In place of the name it suggests.
  xdotool key ctrl+a 2>/dev/null
  xdotool type --delay 5 "$(winepath -w "$file")" 2>/dev/null
  xdotool key Return 2>/dev/null
  for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.2; done
}

open_window "$work/map.cir" --watch

find_top "$work/expected.png"
xdotool mousemove --window "$main" 240 160 click 4
await not "$work/expected.png"
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key f 2>/dev/null
await equal "$work/expected.png"

cp "$work/more/map.cir" "$work/next.cir" && mv "$work/next.cir" "$work/map.cir"
await equal "$work/more.png"
printf '$SurvProg\r\n\r\njunk\r\n' >"$work/next.cir" && mv "$work/next.cir" "$work/map.cir"
# The last map stays, under the notice across its top (28 pixels): it is no longer the file's.
notice=28
sleep 2
convert "$work/more.png" -crop "${size%x*}x$((${size#*x} - notice))+0+$notice" +repage "$work/more-below.png"
crop=${size%x*}x$((${size#*x} - notice))+0+$((top + notice))
await equal "$work/more-below.png"
crop=$size+0+$top
await not "$work/more.png"
cp "$cir" "$work/next.cir" && mv "$work/next.cir" "$work/map.cir"
await equal "$work/expected.png"

xdotool windowfocus --sync "$main" 2>/dev/null
save_as "$work/saved.svg"
bash "$(dirname "$0")/../../../../cmake/wine-run.sh" "$map_exe" "$(winepath -w "$work/map.cir")" -o \
  "$(winepath -w "$work/command.svg")" >>"$work/command.log" 2>&1 || fail "the SVG was not written"
cmp "$work/saved.svg" "$work/command.svg" || fail "the saved SVG differs from kestovar-map's"
close_window

# A report's window: a click on the Ladder tab (the second, over x 60 on the strip, below the menu
# bar) gives the tab strip the focus; the window's keys still work.
cp "$report" "$work/report.txt"
open_window "$work/report.txt"
crop=
xdotool windowfocus --sync "$main" 2>/dev/null
await_settled map "$work/expected.png"
xdotool mousemove --window "$main" 60 $((top + 10)) click 1
await_settled ladder "$work/map.png"
xdotool mousemove --window "$main" 240 200 click 4
await not "$work/ladder.png"
xdotool key f 2>/dev/null
await equal "$work/ladder.png"
save_as "$work/ladder.svg"
bash "$(dirname "$0")/../../../../cmake/wine-run.sh" "$map_exe" "$(winepath -w "$work/report.txt")" --view ladder \
  -o "$(winepath -w "$work/command-ladder.svg")" >>"$work/command.log" 2>&1 || fail "the ladder SVG was not written"
cmp "$work/ladder.svg" "$work/command-ladder.svg" || fail "the saved ladder differs from kestovar-map's"

# The depth cursor on the ladder: Down puts it on the shallowest station depth and Escape takes it
# away; a click on the chart sets it; a drag pans and sets none. The pointer leaves the window after
# each click, so that no station is ringed under it; Escape first puts the hint back in the status
# bar, which says what was saved.
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool mousemove 1279 799 key Escape 2>/dev/null
sleep 1
grab plain
xdotool key Down 2>/dev/null
await not "$work/plain.png"
xdotool key Escape 2>/dev/null
await equal "$work/plain.png"
xdotool mousemove --window "$main" 300 200 click 1 mousemove 1279 799
await not "$work/plain.png"
xdotool key Escape 2>/dev/null
await equal "$work/plain.png"
# Away from the click, which a press there could make a double click of.
xdotool mousemove --window "$main" 240 230 mousedown 1 mousemove --window "$main" 270 230 \
  mousemove --window "$main" 300 230 mouseup 1 mousemove 1279 799
await_settled panned "$work/plain.png"
xdotool key Escape 2>/dev/null
sleep 1
grab now
if differs now "$work/panned.png"; then fail "the drag set the depth cursor, or Escape changed the view"; fi
# Ctrl+O, a CIR file's path typed into the open dialog's name field and Enter: the window shows
# that file, its title naming it.
cp "$cir" "$work/other.cir"
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key ctrl+o 2>/dev/null
dialog=
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name '^Open$' 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.2
done
[ -n "$dialog" ] || fail "Ctrl+O showed no open dialog"
sleep 0.5
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool type --delay 5 "$(winepath -w "$work/other.cir")" 2>/dev/null
xdotool key Return 2>/dev/null
shown=
for _ in $(seq 100); do
  shown=$(xdotool search --onlyvisible --name 'other\.cir - kestovar-map$' 2>/dev/null | head -n 1 || true)
  [ -n "$shown" ] && break
  sleep 0.2
done
[ -n "$shown" ] || fail "after Ctrl+O the window does not show other.cir"
echo "map window: pixels, wheel, fit, watch and save as kestovar-map.exe draws them; F and Ctrl+S after a tab click;"
echo "the depth cursor by Down, Escape and a click, none by a drag; Ctrl+O opened the CIR file typed into its dialog"
