#!/usr/bin/env bash
# Installs what is missing, builds, and converts the example report into out/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p out
cp examples/np04-tc-report.txt out/
build/src/cli/kestovar-convert out/np04-tc-report.txt
echo "Converted examples/np04-tc-report.txt: out/np04-tc-report.cir (CIR file) and out/np04-tc-report.bla (side file)."
