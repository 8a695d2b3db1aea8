# Checks for the scripts that run under set -e, sourced by them. bash never stops on a command that
# begins with "!", nor on a failing command before the last of an && list; these fail the script
# instead, and say what was expected and what was found.

# refute CMD...: CMD must fail.
refute() {
  if "$@"; then
    echo "Expected this to fail, but it succeeded: $*" >&2
    exit 1
  fi
}

# absent PATH...: none of the paths may exist.
absent() {
  local path
  for path in "$@"; do
    if [ -e "$path" ]; then
      echo "Expected no $path, found:" >&2
      ls -ld "$path" >&2
      exit 1
    fi
  done
}

# present FILE...: every file must exist.
present() {
  local path
  for path in "$@"; do
    if [ ! -f "$path" ]; then
      echo "Expected the file $path, found none" >&2
      exit 1
    fi
  done
}

# same_text EXPECTED FOUND: two texts (files or process substitutions) must be equal; else their
# difference is shown.
same_text() {
  local difference
  if ! difference=$(diff "$1" "$2"); then
    echo "Expected the same text, found this difference (< expected, > found):" >&2
    echo "$difference" >&2
    exit 1
  fi
}
