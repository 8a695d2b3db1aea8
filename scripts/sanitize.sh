#!/usr/bin/env bash
# Builds the core, the command line and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there. The Qt window is
# left out to keep this build short (its tests run in the normal build); pass
# -DKESTOVAR_BUILD_WINDOW=ON to build and test it here too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTOVAR_SANITIZE=ON \
  -DKESTOVAR_BUILD_WINDOW=OFF -DKESTOVAR_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
