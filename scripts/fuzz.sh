#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, then runs each for a bounded time, seeded from fuzz/corpus/.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# A finding stops the run; its input is kept as build-fuzz/artifacts/<target>-crash-... and can be
# replayed with: build-fuzz/fuzz/<target> build-fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKESTOVAR_BUILD_FUZZ=ON -DKESTOVAR_SANITIZE=ON \
  -DKESTOVAR_BUILD_TESTS=OFF -DKESTOVAR_BUILD_BENCH=OFF -DKESTOVAR_BUILD_WINDOW=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_convert fuzz_numbers fuzz_map

# The conversion fuzzer writes its files in a folder of its own: memory is quicker than a disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p build-fuzz/artifacts
for name in convert numbers map; do
  target=fuzz_$name
  # What the runs learn is kept in build-fuzz/, the checked-in seeds in fuzz/corpus/ stay as they are.
  learned=build-fuzz/corpus/$name
  log=build-fuzz/$target.log
  mkdir -p "$learned"
  dict=()
  if [ -f "fuzz/$name.dict" ]; then dict=(-dict="fuzz/$name.dict"); fi
  echo "$target: fuzzing for ${seconds} s (log: $log)"
  if ! "build-fuzz/fuzz/$target" "${dict[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$target-" "$learned" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target: FAILED; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | sed "s/^/$target: /"
done
