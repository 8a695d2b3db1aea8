#!/usr/bin/env bash
# Checks a man page against the program it describes: every option that --help lists today is
# in the page, and so is the program's --version.
# Usage: check-man-page.sh PROGRAM PAGE
set -euo pipefail
program=$1
page=$2
status=0
for option in $("$program" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
  # troff writes each hyphen of an option as \-
  grep -qF -- "${option//-/\\-}" "$page" || { echo "$page: no $option" >&2; status=1; }
done
grep -qF -- "$("$program" --version)" "$page" || { echo "$page: not $("$program" --version)" >&2; status=1; }
exit $status
