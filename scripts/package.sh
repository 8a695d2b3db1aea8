#!/usr/bin/env bash
# Builds every package this machine can make, into dist/: today the Debian package
# (kestovar_VERSION_amd64.deb, through cpack), the Windows installer and the portable zip
# (Kestovar-VERSION-setup.exe and Kestovar-VERSION-windows.zip, scripts/package-windows.sh). Each
# package is one call at the end of this script.
#   KESTOVAR_BUILD_DIR   build folder to package from (default build-package: Release, no tests);
#                        extra arguments are configure options for it
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev

build_dir=${KESTOVAR_BUILD_DIR:-build-package}
mkdir -p dist

# The Debian package: the programs, man pages, user's guide, desktop entry and icons that
# cmake --install puts under /usr; its library dependencies worked out by dpkg-shlibdeps from the programs.
debian_package() {
  local defaults=()
  [ -f "$build_dir/CMakeCache.txt" ] ||
    defaults=(-DCMAKE_BUILD_TYPE=Release -DKESTOVAR_BUILD_TESTS=OFF -DKESTOVAR_BUILD_BENCH=OFF)
  cmake -S . -B "$build_dir" "${defaults[@]}" "$@" >/dev/null
  cmake --build "$build_dir" -j"$(nproc)" --target kestovar kestovar-convert kestovar-map man_pages user_guide
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B dist >/dev/null
  rm -rf dist/_CPack_Packages
  ls dist/kestovar_*.deb
}

debian_package "$@"
bash scripts/package-windows.sh dist
