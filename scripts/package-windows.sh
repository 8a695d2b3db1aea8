#!/usr/bin/env bash
# Builds the Windows installer Kestovar-VERSION-setup.exe (packaging/windows/kestovar.nsi, NSIS) from
# the Windows build (scripts/build-windows.sh, build-windows/ or $KESTOVAR_WINDOWS_BUILD_DIR) into
# the folder given as the first argument (default: dist/). Prints the installer's path.
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$(realpath -m "${1:-dist}")
windows_dir=${KESTOVAR_WINDOWS_BUILD_DIR:-build-windows}
bash scripts/install-deps.sh nsis
[ -x "$windows_dir/src/cli/kestovar-convert.exe" ] || bash scripts/build-windows.sh >/dev/null
version=$(sed -n 's/^project(Kestovar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir -p "$out_dir"
makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$PWD" -DBUILD_DIR="$(realpath "$windows_dir")" -DOUT_DIR="$out_dir" \
  packaging/windows/kestovar.nsi >&2
echo "$out_dir/Kestovar-$version-setup.exe"
