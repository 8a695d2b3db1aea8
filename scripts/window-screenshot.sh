#!/usr/bin/env bash
# Photographs the window as a fresh start shows it, on a virtual X display, for the documents.
# Usage: scripts/window-screenshot.sh [path to the kestovar program] [picture to write]
set -euo pipefail
program=${1:-build/bin/kestovar}
picture=${2:-docs/window.png}
bash "$(dirname "$0")/install-deps.sh" xvfb xauth imagemagick
mkdir -p "$(dirname "$picture")"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$1" &
  window=$!
  sleep 3
  import -window Kestovar "$2"
  kill "$window"
' screenshot "$program" "$picture"
