#!/usr/bin/env bash
# Installs what is missing (mingw-w64, Wine, NSIS ...), then cross-builds the Windows programs and
# their tests into build-windows/ (or $KESTOVAR_WINDOWS_BUILD_DIR) with cmake/mingw-w64-x86_64.cmake.
# The programs are linked statically: they need only Windows' own DLLs. Tests run under Wine in the
# prefix build-windows/wine (ctest --test-dir build-windows). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix mingw-w64 libz-mingw-w64-dev wine wine64 fonts-wine xvfb nsis googletest
build_dir=${KESTOVAR_WINDOWS_BUILD_DIR:-build-windows}
mkdir -p "$build_dir/cli11"
ln -sfn /usr/include/CLI "$build_dir/cli11/CLI"
mkdir -p "$build_dir/tomlplusplus"
ln -sfn /usr/include/toml++ "$build_dir/tomlplusplus/toml++"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DKESTOVAR_BUILD_WINDOW=OFF -DKESTOVAR_BUILD_BENCH=OFF \
  -DKESTOVAR_GTEST_SOURCE=/usr/src/googletest -DKESTOVAR_CLI11_INCLUDE="$PWD/$build_dir/cli11" \
  -DKESTOVAR_TOMLPP_INCLUDE="$PWD/$build_dir/tomlplusplus" \
  "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
