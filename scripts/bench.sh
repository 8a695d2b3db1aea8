#!/usr/bin/env bash
# Builds a Release kestovar-convert, generates a 100 wells x 2,000 stations report (about 27 MB) in
# a temporary folder, and measures in one run, as ratios: the whole conversion against an awk script
# that sums one column and against wc -l (medians of interleaved runs), the time the two outputs'
# fdatasync takes, and the peak resident memory against the report's size plus 16 MB. Then runs the
# Google benchmarks. Absolute times drift on shared machines; the ratios are what to compare.
#   KESTOVAR_BENCH_RUNS    rounds of the three commands (default 11)
#   KESTOVAR_BENCH_DIR     build folder (default build-bench)
#   TMPDIR                 where the report and the outputs go (the sync cost depends on its disk)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build_dir=${KESTOVAR_BENCH_DIR:-build-bench}
runs=${KESTOVAR_BENCH_RUNS:-11}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKESTOVAR_BUILD_TESTS=OFF -DKESTOVAR_BUILD_WINDOW=OFF \
  -DKESTOVAR_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j2 --target kestovar-convert kestovar-genreport kestovar-bench >/dev/null
convert=$(realpath "$build_dir/src/cli/kestovar-convert")
genreport=$(realpath "$build_dir/bench/kestovar-genreport")
bench=$(realpath "$build_dir/bench/kestovar-bench")

work=$(mktemp -d -t kestovar-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$genreport" --wells 100 --stations 2000 --seed 1 -o report.txt
report_bytes=$(stat -c %s report.txt)

# Seconds one command takes, as wall-clock time; output and messages are dropped.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f\n", e - s }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

sum_column() { awk '{s+=substr($0,3,9)} END{print s}' report.txt; }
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
for ((i = 0; i < runs; i++)); do
  seconds "$convert" report.txt >>convert.times
  seconds sum_column >>awk.times
  seconds count_lines >>wc.times
done
# The sync's own share, from the time the kernel spent in each fdatasync call of a traced run.
for ((i = 0; i < (runs + 1) / 2; i++)); do
  strace -f -T -e trace=fdatasync -o sync.trace "$convert" report.txt >/dev/null 2>&1
  sed -n 's/.*<\([0-9.]*\)>$/\1/p' sync.trace | awk '{ s += $1 } END { printf "%.6f\n", s }' >>sync.times
done
peak_kb=$(/usr/bin/time -f %M "$convert" report.txt 2>&1 >/dev/null | tail -n 1)

convert_s=$(median <convert.times)
awk_s=$(median <awk.times)
wc_s=$(median <wc.times)
sync_s=$(median <sync.times)
cir_bytes=$(stat -c %s report.cir)
bla_bytes=$(stat -c %s report.bla)

awk -v report="$report_bytes" -v cir="$cir_bytes" -v bla="$bla_bytes" -v runs="$runs" \
  -v conv="$convert_s" -v awks="$awk_s" -v wcs="$wc_s" -v sync="$sync_s" -v peak="$peak_kb" \
  -v folder="$(stat -f -c %T "$work")" 'BEGIN {
  mb = 1000000
  printf "Report: %.1f MB, 100 wells x 2000 stations; outputs %.1f MB (CIR) + %.1f MB (side), on %s\n",
         report / mb, cir / mb, bla / mb, folder
  printf "Medians of %d interleaved runs: convert %.3f s, awk %.3f s, wc -l %.3f s; fdatasync %.3f s\n",
         runs, conv, awks, wcs, sync
  printf "  convert / awk            %6.2f   target <= 1    %s\n", conv / awks, verdict(conv <= awks)
  printf "  convert / wc -l          %6.2f   target <= 10   %s\n", conv / wcs, verdict(conv <= 10 * wcs)
  printf "  sync share of convert    %6.2f\n", sync / conv
  printf "  convert less sync / awk  %6.2f\n", (conv - sync) / awks
  printf "  convert less sync / wc   %6.2f\n", (conv - sync) / wcs
  limit = report + 16 * mb
  printf "  peak RSS / (report + 16 MB) %5.2f   (%.1f MB of %.1f MB)  target < 1  %s\n",
         peak * 1024 / limit, peak * 1024 / mb, limit / mb, verdict(peak * 1024 < limit)
}
function verdict(ok) { return ok ? "met" : "MISSED" }'

echo
"$bench" --benchmark_counters_tabular=true
