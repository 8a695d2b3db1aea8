#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project in build/ (or $KESTOVAR_BUILD_DIR):
# everything, or only the targets named in $KESTOVAR_TARGETS. Arguments are configure options.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${KESTOVAR_BUILD_DIR:-build}
targets=()
[ -z "${KESTOVAR_TARGETS:-}" ] || read -ra targets <<<"--target $KESTOVAR_TARGETS"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
