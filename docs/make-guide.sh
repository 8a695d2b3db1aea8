#!/usr/bin/env bash
# Makes the user's guide: the user's pages, each converted from Markdown by cmark, in one HTML file
# with its pictures embedded, so that it reads offline wherever it is copied (the Debian package,
# the Windows installer). A link to another page of the guide becomes a link within the file; each
# page's headings step down one level under the guide's own title.
# Usage: make-guide.sh CMARK OUTPUT TITLE PAGE.md...
set -euo pipefail
shopt -s inherit_errexit
cmark=$1
output=$2
title=$3
shift 3

names=()
for page in "$@"; do names+=("$(basename "$page" .md)"); done

# The page's HTML, its links between pages made links within the guide and its pictures embedded.
page_html() {
  local page=$1 html picture name file data
  html=$("$cmark" "$page" | sed -e 's|<\(/\?\)h5>|<\1h6>|g; s|<\(/\?\)h4>|<\1h5>|g; s|<\(/\?\)h3>|<\1h4>|g' \
                                -e 's|<\(/\?\)h2>|<\1h3>|g; s|<\(/\?\)h1>|<\1h2>|g')
  for name in "${names[@]}"; do
    html=${html//"href=\"$name.md\""/"href=\"#$name\""}
  done
  while read -r picture; do
    [ -n "$picture" ] || continue
    case $picture in
      *.png) ;;
      *) echo "$page: $picture: the guide embeds PNG pictures only" >&2; return 1 ;;
    esac
    file=$(dirname "$page")/$picture
    [ -f "$file" ] || { echo "$page: no picture $file" >&2; return 1; }
    data=$(base64 -w0 "$file")
    html=${html//"src=\"$picture\""/"src=\"data:image/png;base64,$data\""}
  done < <(grep -o 'src="[^":]*"' <<<"$html" | sed 's/^src="//; s/"$//' | sort -u)
  printf '%s\n' "$html"
}

pages=()
for page in "$@"; do pages+=("$(page_html "$page")"); done

temporary="$output.tmp"
{
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>$title</title>
<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 60em; margin: 0 auto; padding: 0 1em 3em; color: #202020; }
img { max-width: 100%; height: auto; vertical-align: top; }
pre { background: #f3f3f3; padding: 0.6em 0.8em; overflow-x: auto; }
code { font-size: 0.95em; }
section { border-top: 1px solid #c8c8c8; margin-top: 2.5em; }
</style>
</head>
<body>
<h1>$title</h1>
<nav>
<ul>
HEAD
  for i in "${!names[@]}"; do
    heading=$(grep -o -m 1 '<h2>.*</h2>' <<<"${pages[i]}" | sed 's|</\?h2>||g')
    echo "<li><a href=\"#${names[i]}\">$heading</a></li>"
  done
  echo "</ul>"
  echo "</nav>"
  for i in "${!names[@]}"; do
    echo "<section id=\"${names[i]}\">"
    printf '%s\n' "${pages[i]}"
    echo "</section>"
  done
  echo "</body>"
  echo "</html>"
} >"$temporary"
mv "$temporary" "$output"
