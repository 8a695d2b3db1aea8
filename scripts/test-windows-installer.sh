#!/usr/bin/env bash
# The Windows installer and the portable zip (scripts/package-windows.sh) under Wine, in the build's
# prefix:
# - the installer asks for no elevation and carries the project's version;
# - silent and per user (its default), it puts its files under the user's local programs folder, its
#   Start-menu folder in the user's, its keys under HKCU (Apps & features with its size, "Open with"
#   for .txt and .cir, never their default), nothing for all users; the installed program converts
#   the example; its uninstaller leaves nothing, removes the user's settings under
#   HKCU\Software\Kestovar and keeps the user's own files;
# - with /ALLUSERS and /D=, the same for all users in the folder given, nothing for the user alone;
# - over an install of 0.9.2 (all users, tests/packaging/windows/kestovar-0.9.2-all-users.nsi) it
#   upgrades that install in place, the old read-me replaced by the user's guide;
# - the zip, unzipped into an empty folder, holds the programs, the guide, the example and the
#   fonts' licence and the marker that makes the programs keep their settings beside them, and
#   converts the example to the installed program's bytes; the window and kestovar-convert import no
#   call that writes the registry.
# Usage: scripts/test-windows-installer.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/checks.sh
build=${1:-build-windows}
source scripts/wine-prefix.sh "$build"
wine_run_script=$PWD/cmake/wine-run.sh
wine_run() { bash "$wine_run_script" "$@"; }
work=$(mktemp -d -t kestovar-installer-XXXXXX)
version=$(sed -n 's/^project(Kestovar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
packages=$(bash scripts/package-windows.sh "$work/dist")
installer=$(sed -n 1p <<<"$packages")
zip=$(sed -n 2p <<<"$packages")
python3 tests/packaging/windows/check-resources.py --installer "$version" "$installer"

# A folder of the prefix's Windows, as this host sees it.
host_path() { winepath -u "$(wine_run cmd.exe /c echo "$1" 2>/dev/null | tr -d '\r')"; }
all_dir=$(host_path '%ProgramW6432%')/Kestovar
all_menu=$(host_path '%ProgramData%')/Microsoft/Windows/Start\ Menu/Programs/Kestovar
user_dir=$(host_path '%LOCALAPPDATA%')/Programs/Kestovar
user_menu=$(host_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Kestovar
given_dir=$(winepath -u 'C:\Tools\Kestovar')
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar'

# A run that fails half way leaves nothing installed for the next.
clean_prefix() {
  local root
  for root in HKLM HKCU; do
    for key in "$uninstall_key" 'Software\Classes\Kestovar.CirMap' 'Software\Classes\Kestovar.Report'; do
      wine_run reg delete "$root\\$key" /f /reg:64 >/dev/null 2>&1 || true
    done
    wine_run reg delete "$root\\Software\\Classes\\.cir\\OpenWithProgids" /v Kestovar.CirMap /f /reg:64 >/dev/null 2>&1 || true
    wine_run reg delete "$root\\Software\\Classes\\.txt\\OpenWithProgids" /v Kestovar.Report /f /reg:64 >/dev/null 2>&1 || true
  done
  rm -rf "$all_dir" "$all_menu" "$user_dir" "$user_menu" "$given_dir"
}
# The user's own file the uninstaller must keep, once the test has made it.
own_file=
trap 'clean_prefix; [ -z "$own_file" ] || rm -rf "$(dirname "$own_file")"; rm -rf "$work"' EXIT
clean_prefix

# Whether a registry value of the 64-bit view is there, as Want says ("there" or "gone"; "" names a
# key's default value), or a message and the script's end. The value's text is left in $work/value.
expect_registry() {
  local want=$1 key=$2 value=$3 found=gone
  local which=(/v "$value")
  [ -n "$value" ] || which=(/ve)
  if wine_run reg query "$key" "${which[@]}" /reg:64 >"$work/value" 2>&1; then found=there; fi
  if [ "$found" != "$want" ]; then
    echo "expected $key [$value] $want, found it $found"
    exit 1
  fi
}
expect_value() {
  expect_registry there "$1" "$2"
  if ! grep -qF -- "$3" "$work/value"; then
    echo "expected $1 [$2] to hold $3, found:"
    cat "$work/value"
    exit 1
  fi
}
# An install as Want says: its folder, its Start-menu folder and its keys under Root, there or gone.
install_checks() {
  local want=$1 root=$2 dir=$3 menu=$4
  if [ "$want" = there ]; then
    present "$dir/kestovar.exe" "$dir/kestovar-convert.exe" "$dir/kestovar-map.exe" "$dir/kestovar-mapw.exe" \
      "$dir/kestovar-guide.html" "$dir/DejaVu-fonts-licence.txt" "$dir/examples/np04-tc-report.txt" "$dir/Uninstall.exe" \
      "$menu/Kestovar.lnk" "$menu/Map of the example.lnk" "$menu/User's guide.lnk" "$menu/Uninstall Kestovar.lnk"
    expect_value "$root\\$uninstall_key" DisplayVersion "$version"
    expect_value "$root\\$uninstall_key" Publisher "Kestovar developers"
    expect_value "$root\\$uninstall_key" DisplayIcon 'kestovar.exe'
    expect_registry there "$root\\$uninstall_key" EstimatedSize
    # At least the programs' size, in KiB.
    local size programs
    size=$(grep -o '0x[0-9a-fA-F]*' "$work/value")
    programs=$(du -ck "$dir"/*.exe | tail -n 1 | cut -f 1)
    if [ $((size)) -lt "$programs" ]; then
      echo "expected an EstimatedSize of at least $programs KiB, found $((size))"
      exit 1
    fi
    expect_value "$root\\Software\\Classes\\Kestovar.CirMap\\shell\\open\\command" "" '\kestovar-mapw.exe" "%1"'
    expect_value "$root\\Software\\Classes\\Kestovar.Report\\shell\\open\\command" "" '\kestovar.exe" "%1"'
  else
    absent "$dir" "$menu"
    expect_registry gone "$root\\$uninstall_key" DisplayName
    expect_registry gone "$root\\Software\\Classes\\Kestovar.CirMap\\shell\\open\\command" ""
    expect_registry gone "$root\\Software\\Classes\\Kestovar.Report\\shell\\open\\command" ""
  fi
  expect_registry "$want" "$root\\Software\\Classes\\.cir\\OpenWithProgids" Kestovar.CirMap
  expect_registry "$want" "$root\\Software\\Classes\\.txt\\OpenWithProgids" Kestovar.Report
  # Neither extension is taken over.
  local extension
  for extension in cir txt; do
    wine_run reg query "$root\\Software\\Classes\\.$extension" /ve /reg:64 >"$work/value" 2>&1 || true
    if grep -qF Kestovar "$work/value"; then
      echo "expected .$extension to keep its default program, found:"
      cat "$work/value"
      exit 1
    fi
  done
}
# The uninstaller hands over to a copy of itself and returns at once: its work is waited for, up to
# two minutes, for a new Wine process may take long to start on a loaded machine.
uninstall() {
  local dir=$1 menu=$2
  wine_run "$(winepath -w "$dir/Uninstall.exe")" /S >"$work/uninstall.log" 2>&1
  for _ in $(seq 240); do
    [ -e "$dir" ] || [ -e "$menu" ] || break
    sleep 0.5
  done
}

wine_run "$installer" /S >"$work/install.log" 2>&1
install_checks there HKCU "$user_dir" "$user_menu"
install_checks gone HKLM "$all_dir" "$all_menu"
mkdir -p "$work/installed"
cp examples/np04-tc-report.txt "$work/installed/"
(cd "$work/installed" && wine_run "$user_dir/kestovar-convert.exe" np04-tc-report.txt >stdout.log 2>stderr.log)
cmp "$work/installed/np04-tc-report.cir" examples/expected/np04-tc-report.cir
# The settings the map window writes, and a file of the user's own beside them.
wine_run reg add 'HKCU\Software\Kestovar\MapWindow' /v Recent1 /d 'C:\maps\plan7.cir' /f /reg:64 >/dev/null 2>&1
own_file=$(host_path '%APPDATA%')/Kestovar/rules.toml
mkdir -p "$(dirname "$own_file")"
echo '# the operator'"'"'s rules' >"$own_file"
uninstall "$user_dir" "$user_menu"
install_checks gone HKCU "$user_dir" "$user_menu"
expect_registry gone 'HKCU\Software\Kestovar\MapWindow' Recent1
present "$own_file"
rm -rf "$(dirname "$own_file")"
own_file=
echo "Installer: per user by default, silently, under HKCU and the user's folders; its uninstaller leaves nothing"

wine_run "$installer" /S /ALLUSERS "/D=$(winepath -w "$given_dir")" >"$work/install.log" 2>&1
install_checks there HKLM "$given_dir" "$all_menu"
install_checks gone HKCU "$user_dir" "$user_menu"
absent "$all_dir"
uninstall "$given_dir" "$all_menu"
install_checks gone HKLM "$given_dir" "$all_menu"
echo "Installer: /ALLUSERS /D= for all users in the folder given; its uninstaller leaves nothing"

makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$PWD" -DBUILD_DIR="$(realpath "$build")" -DOUT_DIR="$work" \
  tests/packaging/windows/kestovar-0.9.2-all-users.nsi
wine_run "$work/Kestovar-$version-setup.exe" /S >"$work/install.log" 2>&1
present "$all_dir/README.txt" "$all_menu/Read me.lnk"
wine_run "$installer" /S >"$work/install.log" 2>&1
install_checks there HKLM "$all_dir" "$all_menu"
install_checks gone HKCU "$user_dir" "$user_menu"
absent "$all_dir/README.txt" "$all_menu/Read me.lnk"
uninstall "$all_dir" "$all_menu"
install_checks gone HKLM "$all_dir" "$all_menu"
echo "Installer: over an install of 0.9.2 for all users, an upgrade in place"

unzipped=$work/unzipped
mkdir "$unzipped"
(cd "$unzipped" && cmake -E tar xf "$zip")
folder=$unzipped/Kestovar-$version
same_text <(printf '%s\n' DejaVu-fonts-licence.txt examples/np04-tc-report.txt kestovar-convert.exe \
                          kestovar-guide.html kestovar-map.exe kestovar-mapw.exe kestovar-portable.txt kestovar.exe) \
          <(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
cmp "$folder/kestovar-guide.html" "$build/docs/kestovar-guide.html"
mkdir "$work/from-zip"
cp examples/np04-tc-report.txt "$work/from-zip/"
(cd "$work/from-zip" && wine_run "$folder/kestovar-convert.exe" np04-tc-report.txt >stdout.log 2>stderr.log)
cmp "$work/from-zip/np04-tc-report.cir" "$work/installed/np04-tc-report.cir"
cmp "$work/from-zip/np04-tc-report.bla" "$work/installed/np04-tc-report.bla"
# The map programs keep their settings in the registry only without the marker (a test of the
# Windows build checks the file they keep beside it); the others write nothing there at all.
present "$folder/kestovar-portable.txt"
for program in "$folder"/kestovar.exe "$folder"/kestovar-convert.exe; do
  x86_64-w64-mingw32-objdump -p "$program" >"$work/imports"
  if grep -E 'Reg(Create|Set|Delete)' "$work/imports"; then
    echo "expected $(basename "$program") to write nothing to the registry, found the imports above"
    exit 1
  fi
done
echo "Zip: unzipped anywhere, the programs convert the example to the installed program's bytes"
