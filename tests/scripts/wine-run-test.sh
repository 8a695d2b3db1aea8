#!/usr/bin/env bash
# cmake/wine-run.sh with a stand-in for wine: which runs are started once more, and what comes back.
# Usage: wine-run-test.sh PATH/TO/wine-run.sh
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stand-in's first argument says how each of its starts ends; it counts its starts.
cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
count="$STANDIN_DIR/starts"
echo x >>"$count"
starts=$(wc -l <"$count")
case $1 in
  silent-once) [ "$starts" -eq 1 ] && exit 1; echo "ran $2"; echo "note" >&2 ;;
  silent-always) exit 1 ;;
  fails-loudly) echo "[  FAILED  ] one" ; exit 1 ;;
  fails-on-stderr) echo "error" >&2; exit 3 ;;
  passes-quietly) ;;
esac
STANDIN
chmod +x "$work/wine"
export STANDIN_DIR=$work PATH="$work:$PATH"

failures=0
# case, expected status, expected starts, expected standard output, expected standard error
check() {
  rm -f "$work/starts"
  set +e
  bash "$runner" "$1" "a b" >"$work/out" 2>"$work/err"
  local status=$?
  set -e
  local starts
  starts=$(wc -l <"$work/starts")
  if [ "$status" != "$2" ] || [ "$starts" != "$3" ] || [ "$(cat "$work/out")" != "$4" ] ||
    [ "$(cat "$work/err")" != "$5" ]; then
    echo "FAIL $1: status $status, $starts starts, output '$(cat "$work/out")', errors '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
}
retried="Wine did not start silent-once (exit status 1, no output): starting it once more."
check silent-once 0 2 "ran a b" "$retried
note"
check silent-always 1 2 "" "Wine did not start silent-always (exit status 1, no output): starting it once more."
check fails-loudly 1 1 "[  FAILED  ] one" ""
check fails-on-stderr 3 1 "" "error"
check passes-quietly 0 1 "" ""
if [ "$failures" -ne 0 ]; then
  echo "Expected every case as above, found $failures that differ" >&2
  exit 1
fi
echo "wine-run.sh: every case as expected"
