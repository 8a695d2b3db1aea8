#!/usr/bin/env bash
# Checks the user's guide as a reader without a network finds it: every link leads to a part of the
# guide, every picture is embedded whole (a PNG) or a file beside the guide, and no Markdown was
# left out of it as raw HTML.
# Usage: check-guide.sh GUIDE.html
set -euo pipefail
guide=$1
status=0
fault() { echo "$guide: $*" >&2; status=1; }

[ -f "$guide" ] || { echo "$guide: there is no guide" >&2; exit 1; }
grep -q '<section id=' "$guide" || fault "holds no page"
grep -qF '<!-- raw HTML omitted -->' "$guide" && fault "a page holds raw HTML, which the guide leaves out"

while read -r target; do
  case $target in
    '#'*) grep -qF "id=\"${target#\#}\"" "$guide" || fault "the link $target leads nowhere" ;;
    *) fault "the link $target leads out of the guide" ;;
  esac
done < <(grep -o 'href="[^"]*"' "$guide" | sed 's/^href="//; s/"$//' | sort -u)

picture=$(mktemp)
trap 'rm -f "$picture"' EXIT
while read -r source; do
  case $source in
    data:image/png\;base64,*)
      if ! printf '%s' "${source#*,}" | base64 -d >"$picture" 2>/dev/null ||
        [ "$(od -An -tx1 -N8 "$picture" | tr -d ' \n')" != 89504e470d0a1a0a ] ||
        [ "$(tail -c 12 "$picture" | od -An -tx1 | tr -d ' \n')" != 0000000049454e44ae426082 ]; then
        fault "an embedded picture is no whole PNG: ${source:0:60}..."
      fi ;;
    *:* | /*) fault "the picture $source is not beside the guide" ;;
    *) [ -f "$(dirname "$guide")/$source" ] || fault "the picture $source is missing" ;;
  esac
done < <(grep -o 'src="[^"]*"' "$guide" | sed 's/^src="//; s/"$//' | sort -u)
exit $status
