#!/usr/bin/env bash
# Builds the Windows installer Kestovar-VERSION-setup.exe (packaging/windows/kestovar.nsi, NSIS) and
# the portable Kestovar-VERSION-windows.zip (the three programs, the user's guide, the example report,
# the fonts' licence and the portable marker in a folder Kestovar-VERSION, to run where it is
# unzipped) from the Windows
# build (scripts/build-windows.sh, build-windows/ or $KESTOVAR_WINDOWS_BUILD_DIR) into the folder
# given as the first argument (default: dist/). Prints the installer's path, then the zip's.
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$(realpath -m "${1:-dist}")
windows_dir=${KESTOVAR_WINDOWS_BUILD_DIR:-build-windows}
bash scripts/install-deps.sh nsis
[ -x "$windows_dir/bin/kestovar-convert.exe" ] && [ -f "$windows_dir/docs/kestovar-guide.html" ] ||
  bash scripts/build-windows.sh >/dev/null
version=$(sed -n 's/^project(Kestovar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
publisher=$(sed -n 's/^set(KESTOVAR_PUBLISHER "\(.*\)")$/\1/p' cmake/KestovarPrograms.cmake)
copyright=$(sed -n 's/^set(KESTOVAR_COPYRIGHT "\(.*\)")$/\1/p' cmake/KestovarPrograms.cmake)
mkdir -p "$out_dir"
makensis -V2 -DVERSION="$version" -DPUBLISHER="$publisher" -DCOPYRIGHT="$copyright" -DSOURCE_DIR="$PWD" \
  -DBUILD_DIR="$(realpath "$windows_dir")" -DOUT_DIR="$out_dir" packaging/windows/kestovar.nsi >&2

# The zip holds what the installer puts in the program's folder, less the uninstaller, and the marker
# by which its programs know that they are a portable copy and keep their settings beside them. It
# is made beside the target and renamed over it when complete.
zip_name=Kestovar-$version-windows.zip
staging=$(mktemp -d "$out_dir/.zip-XXXXXX")
trap 'rm -rf "$staging"' EXIT
folder=$staging/Kestovar-$version
mkdir -p "$folder/examples"
cp "$windows_dir/bin/kestovar.exe" "$windows_dir/bin/kestovar-convert.exe" "$windows_dir/bin/kestovar-map.exe" \
  "$windows_dir/bin/kestovar-mapw.exe" "$windows_dir/docs/kestovar-guide.html" "$folder/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$folder/DejaVu-fonts-licence.txt"
cp examples/np04-tc-report.txt "$folder/examples/"
printf '%s\r\n' "This copy of Kestovar is portable: while this file is here, the programs keep their settings" \
  "beside them in kestovar-settings.txt, and nothing on the computer." >"$folder/kestovar-portable.txt"
(cd "$staging" && cmake -E tar cf "$staging/$zip_name" --format=zip "Kestovar-$version")
mv "$staging/$zip_name" "$out_dir/$zip_name"

echo "$out_dir/Kestovar-$version-setup.exe"
echo "$out_dir/$zip_name"
