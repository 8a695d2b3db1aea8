#!/usr/bin/env bash
# The window started where there is no display: exit status 1 and the message that says what to do,
# not Qt's abort.
# Usage: window-without-display.sh KESTOVAR
set -uo pipefail
expected="kestovar: the window needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are not set).
Run it on a virtual display with xvfb-run -a kestovar (bash scripts/install-deps.sh xvfb xauth), or convert from the shell with kestovar-convert."
found=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
if [ "$status" -ne 1 ] || [ "$found" != "$expected" ]; then
  echo "Expected exit status 1 and:"
  echo "$expected"
  echo "Found exit status $status and:"
  echo "$found"
  exit 1
fi
