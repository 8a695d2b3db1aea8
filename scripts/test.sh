#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways: the normal build (build/),
# the sanitizer build (build-asan/, scripts/sanitize.sh), and a short smoke run of each fuzzer
# (build-fuzz/, scripts/fuzz.sh, a minute a target). Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/sanitize.sh
bash scripts/fuzz.sh 60
echo "All tests passed: normal build, sanitizer build, fuzz smoke."
