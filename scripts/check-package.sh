#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh), installs it with apt, and checks the installed
# Kestovar from PATH: --version, the example report converted as examples/expected/ has it, its map
# drawn as SVG and as PNG by the installed kestovar-map, the man pages found and naming the user's
# guide, the guide installed with its links and pictures resolving, the desktop entries valid, the
# CIR file's MIME type known with its icon and the map window offered for it and for reports. Then
# removes the package and whatever apt installed with it, and checks that the machine's packages
# are as they were. Runs apt as root (through sudo when not root).
#   KESTOVAR_BUILD_DIR   build folder to package from, as for scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh man-db desktop-file-utils shared-mime-info
bash scripts/package.sh
deb=$(realpath dist/kestovar_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@" >/dev/null; }
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 ~ /^ii/ { print $2 }' | sort; }

repo=$PWD
work=$(mktemp -d -t kestovar-package-XXXXXX)
installed >"$work/before"
# Whatever happens to the checks, the package and what apt installed with it go again.
remove() {
  local added
  mapfile -t added < <(installed | comm -13 "$work/before" -)
  ((${#added[@]} == 0)) || apt_get purge "${added[@]}" || true
  if installed | cmp -s "$work/before" -; then
    echo "Removed again: ${added[*]}; the machine's packages are as they were."
  else
    echo "The machine's packages differ from before the check:" >&2
    installed | diff "$work/before" - >&2 || true
    status=1
  fi
  cd "$repo"
  rm -rf "$work"
  exit "$status"
}
trap 'status=$?; remove' EXIT

apt_get install "$deb"
cd "$work"
set -x
[ "$(command -v kestovar-convert)" = /usr/bin/kestovar-convert ]
[ "$(kestovar-convert --version)" = "kestovar-convert $version" ]
[ "$(kestovar-map --version)" = "kestovar-map $version" ]
cp "$repo/examples/np04-tc-report.txt" .
kestovar-convert np04-tc-report.txt 2>/dev/null
cmp np04-tc-report.cir "$repo/examples/expected/np04-tc-report.cir"
cmp np04-tc-report.bla "$repo/examples/expected/np04-tc-report.bla"
kestovar-map np04-tc-report.cir -o map.svg
grep -q '^<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000"' map.svg
kestovar-map np04-tc-report.cir -o map.png
[ "$(head -c 8 map.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
guide=/usr/share/doc/kestovar/kestovar-guide.html
bash "$repo/docs/check-guide.sh" "$guide"
for command in kestovar-convert kestovar-map; do
  zcat -f "$(man -w "$command")" | sed 's/\\-/-/g' | grep -F "$guide" >/dev/null
done
desktop-file-validate /usr/share/applications/kestovar.desktop
desktop-file-validate /usr/share/applications/kestovar-map.desktop
# The CIR type in the MIME database, with its icon, and the map window offered for it and for reports.
grep -qx '[0-9]*:application/x-kestovar-cir:\*\.cir' /usr/share/mime/globs2
[ -f /usr/share/mime/application/x-kestovar-cir.xml ]
[ -f /usr/share/icons/hicolor/scalable/mimetypes/application-x-kestovar-cir.svg ]
grep -qx 'application/x-kestovar-cir=kestovar-map.desktop;' /usr/share/applications/mimeinfo.cache
grep -qx 'text/plain=.*kestovar-map.desktop;.*' /usr/share/applications/mimeinfo.cache
set +x
echo "The installed package works from PATH."
