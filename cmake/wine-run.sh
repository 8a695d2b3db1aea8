#!/usr/bin/env bash
# Runs a Windows program under Wine: for CTest and GoogleTest's discovery in a cross build, and for
# the scripts that check the Windows programs end to end.
# Now and then (about one start in five thousand) Wine fails to set up a new process, when the
# address space the system hands it at random already holds the page Windows keeps at a fixed
# address ("failed to map the shared user data"): the program never starts, and Wine exits with
# status 1 and no output at all. Every program run here prints something when it fails, so such a
# run is started once more, and says so. Output goes through files (Wine writes to them fast) and
# comes back after the run, standard output first.
set -u
output=$(mktemp -t kestovar-wine-XXXXXX)
errors=$(mktemp -t kestovar-wine-XXXXXX)
trap 'rm -f "$output" "$errors"' EXIT
for attempt in 1 2; do
  wine "$@" >"$output" 2>"$errors"
  status=$?
  if [ "$status" -eq 0 ] || [ -s "$output" ] || [ -s "$errors" ] || [ "$attempt" -eq 2 ]; then
    break
  fi
  echo "Wine did not start $1 (exit status $status, no output): starting it once more." >&2
done
cat "$output"
cat "$errors" >&2
exit "$status"
