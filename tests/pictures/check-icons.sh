#!/usr/bin/env bash
# The icons kept in desktop/icons are the ones the tool draws from the
# titles today: a change to a title, the font or the renderer that would
# leave them stale fails here (tools/pictures/make-pictures.sh redraws them).
# Each SVG is well-formed, and rendered by librsvg at 16 and 256 pixels it
# is the PNG of that size, pixel for pixel.
#   check-icons.sh SCREENSHOT-TOOL
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
"$top/tools/pictures/make-icons.sh" "$1" "$drawn" >/dev/null 2>&1
(cd "$drawn" && find . -name '*.png' -o -name '*.svg' | sed 's|^\./||' | sort) > "$drawn/drawn.list"
(cd "$top/desktop/icons" && find . -name '*.png' -o -name '*.svg' | sed 's|^\./||' | sort) > "$drawn/kept.list"
diff "$drawn/kept.list" "$drawn/drawn.list" || { echo "the icons kept differ from those drawn"; exit 1; }
while read -r icon; do
  cmp -s "$drawn/$icon" "$top/desktop/icons/$icon" || { echo "stale icon: desktop/icons/$icon"; exit 1; }
done < "$drawn/drawn.list"

icons="$top/desktop/icons/hicolor"
for svg in "$icons"/scalable/apps/*.svg; do
  xmllint --noout "$svg"
  game=$(basename "$svg" .svg)
  for size in 16 256; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$drawn/rendered.png"
    differ=$(compare -metric AE "$drawn/rendered.png" "$icons/${size}x${size}/apps/$game.png" null: 2>&1) ||
      { echo "$svg at $size px differs from the PNG in $differ pixels"; exit 1; }
  done
done
echo "icons as drawn; the SVGs render as the PNGs"
