#!/usr/bin/env bash
# Runs a command with the Wine prefix's display density set to DPI dots per inch (the user's
# LogPixels, which Windows' display settings set), then sets the prefix back as it was: the windows'
# tests at another scaling. The command finds DPI in KESTOVAR_EXPECTED_DPI.
# Usage: wine-at-dpi.sh DPI COMMAND...   (WINEPREFIX names the prefix)
set -euo pipefail
dpi=$1
shift
export WINEDEBUG=-all
key='HKCU\Control Panel\Desktop'
before=$(wine reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" { print $3 }' || true)
restore() {
  if [ -n "$before" ]; then
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((before))" /f >/dev/null 2>&1
  else
    wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1
  fi
}
trap restore EXIT
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
KESTOVAR_EXPECTED_DPI=$dpi "$@"
