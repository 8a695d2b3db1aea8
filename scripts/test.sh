#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: first the normal build (build/) and its
# tests, so that a plain failure shows within minutes; then the sanitizer build (build-asan/,
# scripts/sanitize.sh), a short smoke run of each fuzzer (build-fuzz/, scripts/fuzz.sh, a minute a
# target), the Windows build under Wine (build-windows/, scripts/test-windows.sh), and last the
# Debian package made from the normal build, installed, checked from PATH and removed again
# (scripts/check-package.sh).
# Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/sanitize.sh
bash scripts/fuzz.sh 60
bash scripts/test-windows.sh
KESTOVAR_BUILD_DIR=build bash scripts/check-package.sh
