#!/usr/bin/env bash
# Installs, from Debian's own archive, whatever the build, the tests and the tools need and the
# machine does not have yet, and any further packages named as arguments. Safe to run again: it
# asks apt only for what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libtomlplusplus-dev
  qt6-base-dev fonts-liberation fonts-dejavu-core libstb-dev
  clang
  python3-ezdxf libexpat1-dev zlib1g-dev poppler-utils
  help2man desktop-file-utils cmark
  locales
  "$@"
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

install_missing "${packages[@]}"
# The sanitizer and fuzzer runtimes of the clang just installed: Debian names them after its major
# version.
install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

# The tests convert a report under a locale whose decimal separator is the comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
