#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test four ways: the sanitizer build
# (build-asan/, scripts/sanitize.sh), a short smoke run of each fuzzer (build-fuzz/, scripts/fuzz.sh,
# a minute a target), the Windows build under Wine (build-windows/, scripts/test-windows.sh), and
# last the normal build (build/), whose CTest summary closes the run.
# Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/sanitize.sh
bash scripts/fuzz.sh 60
bash scripts/build.sh
bash scripts/test-windows.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
