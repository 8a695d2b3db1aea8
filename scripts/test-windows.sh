#!/usr/bin/env bash
# The Windows leg: cross-builds build-windows/ (scripts/build-windows.sh), runs its tests under Wine
# with one persistent wineserver for the whole run, then checks end to end that kestovar-convert.exe
# turns the example report into examples/expected/ and writes the same bytes as the Linux build
# (build/, or $KESTOVAR_BUILD_DIR) for a generated 100 x 2,000 report, with every option given, and
# for 500 smaller generated reports and the conversion fuzzer's seeds, in a few runs.
# Last, the installer and the zip (scripts/test-windows-installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/checks.sh
windows_dir=${KESTOVAR_WINDOWS_BUILD_DIR:-build-windows}
linux_dir=${KESTOVAR_BUILD_DIR:-build}
started=$SECONDS

bash scripts/build-windows.sh
# The Linux programs it compares with are built (or brought up to date) too: an older build would
# differ for no fault of the Windows one.
[ -f "$linux_dir/CMakeCache.txt" ] || cmake -S . -B "$linux_dir" -DKESTOVAR_BUILD_WINDOW=OFF >/dev/null
cmake --build "$linux_dir" -j"$(nproc)" --target kestovar-convert kestovar-map kestovar-genreport >/dev/null

# Wine: a prefix inside the build folder, quiet, file names in UTF-8. A new prefix is set up to its
# end first (without the offer to fetch Mono and Gecko), or its setup slows every test down. Then
# one persistent server serves the whole run; the helper programs a first start brings up are
# started here, so that no test's output pipe is held open by them.
export WINEPREFIX=$PWD/$windows_dir/wine WINEDEBUG=-all LC_ALL=C.UTF-8
# The maps name the day they are drawn: one fixed day (as the tests take it) for the Linux and the
# Windows programs alike, so that their maps can be compared byte for byte.
export SOURCE_DATE_EPOCH=1796083200
work=$(mktemp -d -t kestovar-windows-XXXXXX)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >"$work/wine-setup.log" 2>&1
  wineserver -w
fi
# A server already running for this prefix serves as well.
wineserver -p 2>/dev/null || true
# Every Windows program below starts through cmake/wine-run.sh, which starts again the rare one that
# Wine fails to set up.
wine_run_script=$PWD/cmake/wine-run.sh
wine_run() { bash "$wine_run_script" "$@"; }
wine_run cmd.exe /c ver >"$work/wine-start.log" 2>&1
echo "Wine ready after $((SECONDS - started)) s"

ctest --test-dir "$windows_dir" --output-on-failure -j"$(nproc)" -E '^Win32(Window|Console)' >"$work/ctest.log" 2>&1 || {
  cat "$work/ctest.log"
  exit 1
}
tail -n 3 "$work/ctest.log"
# The window's tests need a display: they bring their own.
bash scripts/test-windows-window.sh "$windows_dir" >"$work/window-tests.log" 2>&1 || {
  cat "$work/window-tests.log"
  exit 1
}
tail -n 3 "$work/window-tests.log"

convert_exe=$(realpath "$windows_dir/bin/kestovar-convert.exe")
convert=$(realpath "$linux_dir/bin/kestovar-convert")

# Runs kestovar-convert.exe in a folder; its messages go to a file (Wine is slow to write to /dev/null).
convert_on_windows() {
  local folder=$1
  shift
  (cd "$folder" && wine_run "$convert_exe" "$@" >stdout.log 2>stderr.log)
}

mkdir -p "$work/example"
cp examples/np04-tc-report.txt "$work/example/"
convert_on_windows "$work/example" np04-tc-report.txt
cmp "$work/example/np04-tc-report.cir" examples/expected/np04-tc-report.cir
cmp "$work/example/np04-tc-report.bla" examples/expected/np04-tc-report.bla
echo "Example: the same CIR and side file as examples/expected/"

# The terminal watch under slow writers and a truncation, then its soak: every table it prints is a
# whole report's (a Linux writer's hold is not seen from Wine: that check is the Linux build's).
python3 tests/map/tool/check_watch.py "$work/watch" --wine "$(realpath "$windows_dir/bin/kestovar-map.exe")"
python3 tests/map/tool/check_watch.py "$work/watch-soak" --soak --wine "$(realpath "$windows_dir/bin/kestovar-map.exe")"

mkdir -p "$work/linux" "$work/windows"
"$linux_dir/bench/kestovar-genreport" --wells 100 --stations 2000 --seed 1 -o "$work/linux/report.txt"
cp "$work/linux/report.txt" "$work/windows/"
options=(--client "Client Å€" --rig "Rig 7" --plan "P-12" --map "M-3" --well "Well Größe" --field "Feld Åsgard Øst"
  --from 100 --to 2500 -o "Karte-ß.cir" report.txt)
(cd "$work/linux" && "$convert" "${options[@]}" >stdout.log 2>stderr.log)
windows_started=$SECONDS
convert_on_windows "$work/windows" "${options[@]}"
echo "Generated report: kestovar-convert.exe took $((SECONDS - windows_started)) s under Wine"
for f in Karte-ß.cir report.bla; do
  cmp "$work/linux/$f" "$work/windows/$f"
done
# "Å€" in the files' code page on both systems: Windows-1252 here, the prefix's ANSI code page there.
LC_ALL=C grep -q $'^"Client \xC5\x80",' "$work/windows/Karte-ß.cir"
# The console of Windows ends its lines with CR LF; the messages are otherwise the same (but for
# the runner's note when Wine had to start the program twice).
same_text "$work/linux/stderr.log" <(tr -d '\r' <"$work/windows/stderr.log" | sed '/^Wine did not start /d')
echo "Generated report: the same bytes as the Linux build, and the same messages"

# Many reports of varied shapes and seeds, and the conversion fuzzer's seed corpus (reports that
# fail, and some without wellpath), converted in as few runs as Windows' command line takes (32,767
# characters, some kept for the program's own path) and as many Linux runs: every output file, every
# run's exit status and every message must be the same.
mkdir -p "$work/many/linux" "$work/many/windows"
for ((i = 0; i < 500; i++)); do
  "$linux_dir/bench/kestovar-genreport" --wells $((i % 6)) --stations $((i * 97 % 301)) --seed $((i + 2)) \
    -o "$work/many/linux/r$i.txt"
done
cp fuzz/corpus/convert/*.txt "$work/many/linux/"
cp "$work/many/linux/"*.txt "$work/many/windows/"
reports=()
while IFS= read -r name; do reports+=("$name"); done < <(cd "$work/many/linux" && ls -- *.txt)
# Each batch's report names go to a file of its own, one a line.
batches=0 length=0
for name in "${reports[@]}"; do
  if ((batches == 0 || length + ${#name} + 1 > 30000)); then
    batches=$((batches + 1)) length=0
    : >"$work/many/batch-$batches"
  fi
  echo "$name" >>"$work/many/batch-$batches"
  length=$((length + ${#name} + 1))
done
for ((b = 1; b <= batches; b++)); do
  mapfile -t batch <"$work/many/batch-$b"
  linux_status=0 windows_status=0
  (cd "$work/many/linux" && "$convert" "${batch[@]}" >"../linux-$b.out" 2>"../linux-$b.err") || linux_status=$?
  (cd "$work/many/windows" && wine_run "$convert_exe" "${batch[@]}" >"../windows-$b.out" 2>"../windows-$b.err") ||
    windows_status=$?
  if [ "$linux_status" != "$windows_status" ]; then
    echo "Batch $b: kestovar-convert.exe exited with $windows_status, the Linux build with $linux_status"
    exit 1
  fi
  if ! diff <(tr -d '\r' <"$work/many/windows-$b.err" | sed '/^Wine did not start /d') "$work/many/linux-$b.err"; then
    echo "Batch $b: kestovar-convert.exe gave other messages than the Linux build (above)"
    exit 1
  fi
done
if ! diff -r "$work/many/linux" "$work/many/windows" >"$work/many/files.diff"; then
  head -n 20 "$work/many/files.diff"
  echo "Many reports: kestovar-convert.exe wrote other files than the Linux build (above)"
  exit 1
fi
echo "Many reports: ${#reports[@]} reports in $batches runs each: the same files, exit statuses and messages"

# A PNG file of Width x Height pixels, or a message that says what was found and the script's end.
expect_png() {
  local file=$1 size=$2 found="no file"
  [ ! -f "$file" ] || found=$(python3 - "$file" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", data[16:24]) if data[:16] == b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" else "no PNG")
EOF
)
  if [ "$found" != "$size" ]; then
    echo "expected $file to be a PNG of $size, found: $found"
    exit 1
  fi
}

# kestovar-map.exe draws the same bytes as the Linux build in every format: the map calls no
# transcendental function of either system's C library. A CIR file and a report named beyond ASCII
# are named in the title block as the user wrote them.
map_exe=$(realpath "$windows_dir/bin/kestovar-map.exe")
map=$(realpath "$linux_dir/bin/kestovar-map")
cp examples/expected/np04-tc-report.cir "$work/windows/"
for folder in linux windows; do
  cp examples/expected/np04-tc-report.cir "$work/$folder/karte-ø.cir"
  cp examples/np04-tc-report.txt "$work/$folder/rapport-ø.txt"
done
for source in karte-ø.cir rapport-ø.txt; do
  for format in svg pdf dxf png; do
    (cd "$work/linux" && "$map" "$source" --decimal-separator . -o "map.$format" 2>>map.log)
    (cd "$work/windows" && wine_run "$map_exe" "$source" --decimal-separator . -o "map.$format" >>map.log 2>&1)
    if ! cmp "$work/linux/map.$format" "$work/windows/map.$format"; then
      echo "$source: expected the same $format bytes from Linux and Windows, found the difference above"
      exit 1
    fi
  done
  if ! grep -q ">$source</text>" "$work/windows/map.svg"; then
    echo "$source: expected the title block to name it so, found: $(grep -o '>[^<]*-[^<]*\.\(cir\|txt\)</text>' "$work/windows/map.svg")"
    exit 1
  fi
done
(cd "$work/windows" && wine_run "$map_exe" np04-tc-report.cir -o map.png --size 800x500 >map-png.log 2>&1)
expect_png "$work/windows/map.png" 800x500
echo "Map: kestovar-map.exe draws the SVG, PDF, DXF and PNG bytes of the Linux build, names beyond ASCII as written"

# --draw-map: every format drawn in process, names with blanks as they are.
cp examples/np04-tc-report.txt "$work/windows/np04 report.txt"
for format in svg pdf; do
  (cd "$work/windows" && wine_run "$convert_exe" -o "np04 map.cir" --draw-map "map one.$format" "np04 report.txt" >>draw.log 2>&1)
  [ -s "$work/windows/map one.$format" ]
done
(cd "$work/windows" && wine_run "$convert_exe" -o "np04 map.cir" --draw-map "map one.png" "np04 report.txt" >draw-png.log 2>&1)
expect_png "$work/windows/map one.png" 1600x1000
echo "Map: kestovar-convert.exe --draw-map draws SVG, PDF and PNG itself"

bash scripts/test-windows-installer.sh "$windows_dir" >"$work/installer-tests.log" 2>&1 || {
  cat "$work/installer-tests.log"
  exit 1
}
grep -E '^(Installer|Zip):' "$work/installer-tests.log"
echo "Windows leg: $((SECONDS - started)) s"
