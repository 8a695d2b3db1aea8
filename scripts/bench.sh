#!/usr/bin/env bash
# Builds a Release kestovar-convert, generates a 100 wells x 2,000 stations report (about 27 MB) in
# a temporary folder, and measures in one run, as ratios: the whole conversion against an awk script
# that sums one column and against wc -l (medians of interleaved runs), the time the two outputs'
# fdatasync and rename take, the program's start, and the peak resident memory against the
# report's size plus 16 MB; the start-up: the CPU time of converting the small example report, as
# a ratio to cp of the same report; then the map of the report's CIR file drawn as SVG, PNG and PDF,
# each against the conversion, and the PNG against the SVG; then the ladder, SF and table views of
# the report, each against the map of the report in the same format; the map window's wheel and
# drag steps and its sharp redraw, and that redraw pinned to one processor and to two (taskset)
# beside its yardstick, one painter drawing the view whole on one. Then runs the Google benchmarks, among them the plot's two
# routes on the report (BM_PlotBigReport: how often the fast route falls back; BM_ConvertInMemory:
# the conversion by each route; BM_ReadBigReport: its reading alone). Absolute times drift on
# shared machines; the ratios are what to compare.
#   KESTOVAR_BENCH_RUNS    rounds of the measured commands (default 11)
#   KESTOVAR_BENCH_BEFORE  an earlier kestovar-convert, measured in the same interleaved rounds, so
#                          that before and after share the machine's load
#   KESTOVAR_BENCH_PROFILE 1: also where the conversion's time goes, from perf's cpu-clock samples
#                          (a count of cycles is not open to every machine, cpu-clock is)
#   KESTOVAR_BENCH_DIR     build folder (default build-bench)
#   TMPDIR                 where the report and the outputs go (the sync cost depends on its disk)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh time strace linux-perf mawk util-linux

build_dir=${KESTOVAR_BENCH_DIR:-build-bench}
runs=${KESTOVAR_BENCH_RUNS:-11}
# The options as a default build has them (so kestovar-convert is the one users get), tests aside.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKESTOVAR_BUILD_TESTS=OFF -DKESTOVAR_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j2 --target kestovar-convert kestovar-map kestovar-genreport kestovar-bench kestovar-map-bench \
  kestovar-window-bench >/dev/null
convert=$(realpath "$build_dir/bin/kestovar-convert")
example=$(realpath examples/np04-tc-report.txt)
genreport=$(realpath "$build_dir/bench/kestovar-genreport")
bench=$(realpath "$build_dir/bench/kestovar-bench")
map=$(realpath "$build_dir/bin/kestovar-map")
window_bench=$(realpath "$build_dir/bench/kestovar-window-bench")
map_bench=$(realpath "$build_dir/bench/kestovar-map-bench")
before=${KESTOVAR_BENCH_BEFORE:+$(realpath "$KESTOVAR_BENCH_BEFORE")}

work=$(mktemp -d -t kestovar-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$genreport" --wells 100 --stations 2000 --seed 1 -o report.txt
report_bytes=$(stat -c %s report.txt)

# One run of a command: wall-clock, user and system seconds; output and messages are dropped.
TIMEFORMAT='%3R %3U %3S'
measure() { { time "$@" >/dev/null 2>&1; } 2>&1; }
# The median of column $1 (3 sums user and system time: the CPU time).
median() {
  awk -v c="$1" '{ print (c == 3) ? $2 + $3 : $c }' | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Debian's own awk, mawk, whichever awk the machine names so.
sum_column() { mawk '{s+=substr($0,3,9)} END{print s}' report.txt; }
count_lines() { wc -l report.txt; }

# One warm-up round puts the report in the page cache for all three; then the rounds interleave
# the commands so that a drift of the machine touches each of them alike.
"$convert" report.txt >/dev/null 2>&1
sum_column >/dev/null
count_lines >/dev/null
: >convert.times
: >awk.times
: >wc.times
: >sync.times
: >start.times
: >before.times
for ((i = 0; i < runs; i++)); do
  measure "$convert" report.txt >>convert.times
  if [ -n "$before" ]; then measure "$before" report.txt >>before.times; fi
  measure "$convert" --help >>start.times
  measure sum_column >>awk.times
  measure count_lines >>wc.times
done
# The outputs' safety costs on their own: the time the kernel took in each fdatasync, and in each
# rename over the previous outputs, in traced runs.
for ((i = 0; i < (runs + 1) / 2; i++)); do
  strace -f -T -e trace=fdatasync,rename -o safety.trace "$convert" report.txt >/dev/null 2>&1
  awk -F'<' '/^[0-9]+ +fdatasync/ { s += $NF } /^[0-9]+ +rename/ { r += $NF } END { printf "%.6f %.6f\n", s, r }' \
    safety.trace >>sync.times
done
# A small report costs little beyond the program's start: each round converts the example report
# 20 times and copies it 20 times, so that the CPU times stand well above the clock's millisecond.
cp "$example" example.txt
: >example.times
: >cp.times
repeat() { for ((j = 0; j < 20; j++)); do "$@"; done; }
for ((i = 0; i < runs; i++)); do
  measure repeat "$convert" example.txt >>example.times
  measure repeat cp example.txt example-copy.txt >>cp.times
done
peak_kb=$(/usr/bin/time -f %M "$convert" report.txt 2>&1 >/dev/null | tail -n 1)

awk -v report="$report_bytes" -v cir="$(stat -c %s report.cir)" -v bla="$(stat -c %s report.bla)" \
  -v runs="$runs" -v folder="$(stat -f -c %T "$work")" -v peak="$peak_kb" \
  -v conv="$(median 1 <convert.times)" -v awks="$(median 1 <awk.times)" -v wcs="$(median 1 <wc.times)" \
  -v convcpu="$(median 3 <convert.times)" -v awkcpu="$(median 3 <awk.times)" -v wccpu="$(median 3 <wc.times)" \
  -v excpu="$(median 3 <example.times)" -v cpcpu="$(median 3 <cp.times)" \
  -v sync="$(median 1 <sync.times)" -v rename="$(median 2 <sync.times)" -v start="$(median 1 <start.times)" '
function verdict(ok) { return ok ? "met" : "MISSED" }
BEGIN {
  mb = 1000000
  printf "Report: %.1f MB, 100 wells x 2000 stations; outputs %.1f MB (CIR) + %.1f MB (side), on %s\n",
         report / mb, cir / mb, bla / mb, folder
  printf "Medians of %d interleaved runs, wall-clock (CPU): convert %.3f s (%.3f), awk %.3f s (%.3f), wc -l %.3f s (%.3f)\n",
         runs, conv, convcpu, awks, awkcpu, wcs, wccpu
  printf "Of the convert run: fdatasync of both outputs %.3f s, rename over the old outputs %.3f s,\n", sync, rename
  printf "  program start and exit (kestovar-convert --help) %.3f s\n", start
  printf "%-36s %8s %8s\n", "", "wall", "CPU"
  printf "%-36s %8.2f %8.2f   %s\n", "convert / awk (target <= 2)", conv / awks, convcpu / awkcpu, verdict(conv <= 2 * awks)
  printf "%-36s %8.2f %8.2f   %s\n", "convert / wc -l (target <= 6)", conv / wcs, convcpu / wccpu, verdict(conv <= 6 * wcs)
  printf "%-36s %8.2f\n", "(convert - fdatasync) / awk", (conv - sync) / awks
  printf "%-36s %8.2f\n", "(convert - fdatasync) / wc -l", (conv - sync) / wcs
  printf "%-36s %8.2f\n", "fdatasync / convert", sync / conv
  printf "%-36s %17.2f   %s  (%.1f ms against %.1f ms a run)\n", "example report / cp (target <= 2)",
         excpu / cpcpu, verdict(excpu <= 2 * cpcpu), excpu * 1000 / 20, cpcpu * 1000 / 20
  limit = report + 16 * mb
  printf "%-36s %8.2f            %s  (%.1f MB; report + 16 MB = %.1f MB)\n", "peak RSS / (report + 16 MB) (< 1)",
         peak * 1024 / limit, verdict(peak * 1024 < limit), peak * 1024 / mb, limit / mb
  printf "%-36s %8.1f            %s\n", "peak RSS, MiB (target <= 22)", peak / 1024, verdict(peak <= 22 * 1024)
}'

if [ -n "$before" ]; then
  before_peak_kb=$(/usr/bin/time -f %M "$before" report.txt 2>&1 >/dev/null | tail -n 1)
  awk -v conv="$(median 1 <convert.times)" -v convcpu="$(median 3 <convert.times)" \
    -v old="$(median 1 <before.times)" -v oldcpu="$(median 3 <before.times)" -v awks="$(median 1 <awk.times)" \
    -v wcs="$(median 1 <wc.times)" -v peak="$peak_kb" -v oldpeak="$before_peak_kb" '
  BEGIN {
    printf "Before (%s), same rounds: %.3f s (CPU %.3f); / awk %.2f, / wc -l %.2f, peak RSS %.1f MiB\n",
           "KESTOVAR_BENCH_BEFORE", old, oldcpu, old / awks, old / wcs, oldpeak / 1024
    printf "After / before: wall %.2f, CPU %.2f, peak RSS %.2f\n", conv / old, convcpu / oldcpu, peak / oldpeak
  }'
fi

# Memory in proportion to the stations: a report of one well of a million stations (134 MB),
# converted, drawn as PNG and asked for its closest approach, each at its peak resident memory.
"$genreport" --wells 1 --stations 1000000 --seed 1 -o one-well.txt
peak_of() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
awk -v convert="$(peak_of "$convert" one-well.txt)" -v png="$(peak_of "$map" one-well.txt -o one-well.png)" \
  -v closest="$(peak_of "$map" one-well.txt --closest)" '
function line(name, kb, target) {
  printf "%-44s %8.1f   %s\n", name " (target <= " target ")", kb * 1024 / 1e6, kb * 1024 <= target * 1e6 ? "met" : "MISSED"
}
BEGIN {
  print "One well of 1,000,000 stations, peak resident memory, MB:"
  line("kestovar-convert", convert, 110)
  line("kestovar-map, PNG", png, 200)
  line("kestovar-map --closest", closest, 150)
}'
rm -f one-well.*

if [ "${KESTOVAR_BENCH_PROFILE:-0}" = 1 ]; then
  echo
  echo "Where the conversion's time goes (perf, cpu-clock samples of 5 runs, share of all samples):"
  perf record -q -e cpu-clock -F 5000 -o perf.data -- \
    sh -c 'for i in 1 2 3 4 5; do "$1" report.txt >/dev/null 2>&1; done' sh "$convert" >/dev/null 2>&1
  perf report -i perf.data --no-children --sort symbol --stdio 2>/dev/null | grep -E '^ +[0-9]' |
    sed -E 's/ +- +- *$//' | awk 'NR <= 25'
fi

# The map of the CIR file the runs above wrote, in each drawn format: fewer rounds, each takes longer.
map_runs=$(((runs + 3) / 4))
: >convert-map.times
for format in svg png pdf; do : >"map-$format.times"; done
for ((i = 0; i < map_runs; i++)); do
  measure "$convert" report.txt >>convert-map.times
  for format in svg png pdf; do measure "$map" report.cir -o "map.$format" >>"map-$format.times"; done
done
printf "%-36s %8s %8s   (medians of %d rounds, conversion of the same rounds)\n" "map drawing / conversion" "wall" "CPU" "$map_runs"
for format in svg png pdf; do
  awk -v f="$format" -v w="$(median 1 <"map-$format.times")" -v c="$(median 3 <"map-$format.times")" \
    -v cw="$(median 1 <convert-map.times)" -v cc="$(median 3 <convert-map.times)" \
    'BEGIN { printf "%-36s %8.2f %8.2f   %s (%.2f s)\n", "  " f " (target <= 10)", w / cw, c / cc, (w <= 10 * cw) ? "met" : "MISSED", w }'
done
# The picture against the drawing of the same map: the raster painter's PNG at 1600 x 1000 (the
# default size) should take at most half the SVG's time.
awk -v pw="$(median 1 <map-png.times)" -v pc="$(median 3 <map-png.times)" \
  -v sw="$(median 1 <map-svg.times)" -v sc="$(median 3 <map-svg.times)" \
  'BEGIN { printf "%-36s %8.2f %8.2f   %s\n", "PNG / SVG (target <= 0.5)", pw / sw, pc / sc, (pw <= 0.5 * sw) ? "met" : "MISSED" }'

# Where the map's time goes, in memory: the reading and the layout are in every format's time, so
# what half the SVG's time leaves for the PNG's picture is that half less them and the compression.
"$map_bench" --map=report.cir --benchmark_format=csv --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null >map-steps.csv
awk -F, '
$1 ~ /_median"$/ {
  name = $1; gsub(/"|_median|\/real_time|\/process_time/, "", name)
  ms[name] = $3 * (($5 ~ /us/) ? 0.001 : 1); cpu[name] = $4 * (($5 ~ /us/) ? 0.001 : 1); whole[name] = ($1 ~ /process_time/)
}
function step(name, label) {
  if (!(name in ms)) { printf "  %-34s no result\n", label; missing = 1; return }
  if (whole[name]) printf "  %-34s %8.1f ms   CPU %.1f ms (the whole process)\n", label, ms[name], cpu[name]
  else printf "  %-34s %8.1f ms\n", label, ms[name]
}
END {
  print "the map in memory, step by step (kestovar-map-bench, medians of 3)"
  step("BM_ReadMap", "reading the CIR file")
  step("BM_LayOutMap", "layout (nothing drawn)")
  step("BM_RenderMap/Svg", "SVG")
  step("BM_RenderMap/Png", "PNG")
  step("BM_DrawPicture/bands:1", "  its picture, one painter")
  step("BM_DrawPicture/bands:2", "  its picture, two bands")
  step("BM_DrawPicture/bands:0", "  its picture, one a processor")
  step("BM_OnePainter", "one painter, the map at 1200 x 800")
  step("BM_PngFile", "  its compression")
  if (missing) exit
  left = ms["BM_RenderMap/Svg"] / 2 - ms["BM_ReadMap"] - ms["BM_PngFile"]
  if (left > 0)
    printf "  %-34s %8.1f ms   (the picture takes %.1f times that)\n", "half the SVG leaves the picture", left,
           ms["BM_DrawPicture/bands:0"] / left
  else
    printf "  %-34s %8.1f ms   (none: no picture is quick enough)\n", "half the SVG leaves the picture", left
}' map-steps.csv

# The verdict's views of the report, each against the travelling cylinder map of the same report in
# the same format (both convert the report in memory first, as kestovar-map does).
views=(ladder sf table)
formats=(svg png pdf dxf)
for format in "${formats[@]}"; do
  for view in map "${views[@]}"; do : >"view-$view-$format.times"; done
done
for ((i = 0; i < map_runs; i++)); do
  for format in "${formats[@]}"; do
    for view in map "${views[@]}"; do
      measure "$map" report.txt --view "$view" -o "view-$view.$format" >>"view-$view-$format.times"
    done
  done
done
printf "%-36s %8s %8s   (medians of %d rounds, from the report)\n" "view / map in the same format" "wall" "CPU" "$map_runs"
for format in "${formats[@]}"; do
  for view in "${views[@]}"; do
    awk -v name="$view $format (target <= 1.5)" -v w="$(median 1 <"view-$view-$format.times")" \
      -v c="$(median 3 <"view-$view-$format.times")" -v mw="$(median 1 <"view-map-$format.times")" \
      -v mc="$(median 3 <"view-map-$format.times")" \
      'BEGIN { printf "  %-34s %8.2f %8.2f   %s (%.2f s; map %.2f s)\n", name, w / mw, c / mc, (w <= 1.5 * mw) ? "met" : "MISSED", w, mw }'
  done
done

# The map window on the report, at its default size, with Qt's offscreen platform: a wheel step and
# a drag step (the event and the last picture shown moved, while the sharp one is drawn), and the
# sharp redraw after a wheel step, on the report's map and on its SF plot.
"$window_bench" --map=report.txt --benchmark_format=csv 2>/dev/null >window.csv
awk -F, '
function show(name, label, goal) {
  if (!(name in ms)) { printf "  %-34s no result\n", label; return }
  if (goal > 0) printf "  %-34s %8.1f ms   %s\n", label " (goal < " goal " ms)", ms[name], (ms[name] < goal) ? "met" : "MISSED"
  else printf "  %-34s %8.1f ms\n", label, ms[name]
}
$1 ~ /^"BM_/ { gsub(/"/, "", $1); split($1, part, "/"); ms[part[1] "/" part[2]] = $3 * (($5 ~ /us/) ? 0.001 : 1) }
END {
  print "map window, 1200 x 800, the report'"'"'s map and SF plot (real time)"
  show("BM_WheelStep/map", "wheel step, map", 100)
  show("BM_DragStep/map", "drag step, map", 100)
  show("BM_SharpRedraw/map", "sharp redraw after a wheel step, map", 0)
  show("BM_WheelStep/sf", "wheel step, SF plot", 100)
  show("BM_DragStep/sf", "drag step, SF plot", 100)
  show("BM_SharpRedraw/sf", "sharp redraw after a wheel step, SF plot", 0)
}' window.csv

# The sharp redraw pinned to one processor and to two, beside its yardstick: one painter drawing
# the same view whole, pinned to one (wall clock, and the whole process's CPU time).
for cpus in 0 0,1; do
  taskset -c "$cpus" "$window_bench" --map=report.txt --benchmark_filter='BM_(SharpRedraw|OnePainter)/map' \
    --benchmark_format=csv 2>/dev/null >"pinned-$cpus.csv"
done
awk -F, '
$1 ~ /^"BM_/ {
  gsub(/"/, "", $1); split($1, part, "/"); unit = ($5 ~ /us/) ? 0.001 : 1
  key = part[1] "/" FILENAME; wall[key] = $3 * unit; cpu[key] = $4 * unit
}
END {
  one = "BM_OnePainter/pinned-0.csv"; r1 = "BM_SharpRedraw/pinned-0.csv"; r2 = "BM_SharpRedraw/pinned-0,1.csv"
  if (!(one in wall) || !(r1 in wall) || !(r2 in wall)) { print "  pinned sharp redraw: no result"; exit }
  print "map window, 1200 x 800, the sharp redraw pinned, against one painter drawing the map whole on one processor"
  printf "  %-34s %8.1f ms   CPU %.1f ms\n", "one painter, 1 processor", wall[one], cpu[one]
  printf "  %-34s %8.1f ms   CPU %.1f ms   %.2f of the painter (target <= 1.05)\n", "sharp redraw, 1 processor", wall[r1], cpu[r1], wall[r1] / wall[one]
  printf "  %-34s %8.1f ms   CPU %.1f ms   %.2f of the painter (target <= 0.6, and <= 300 ms)\n", "sharp redraw, 2 processors", wall[r2], cpu[r2], wall[r2] / wall[one]
  printf "  %-34s %8.2f   (target <= 1.15)\n", "its CPU / the painter'"'"'s", cpu[r2] / cpu[one]
}' pinned-0.csv pinned-0,1.csv

echo
"$bench" --benchmark_counters_tabular=true
