#!/usr/bin/env bash
# The icons kept in desktop/icons are the ones the tool draws from the
# titles today: a change to a title, the font or the renderer that would
# leave them stale fails here (tests/pictures/make-pictures.sh redraws them).
#   check-icons.sh SCREENSHOT-TOOL
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
"$(dirname "$0")/make-icons.sh" "$1" "$drawn" >/dev/null 2>&1
(cd "$drawn" && find . -name '*.png' -printf '%P\n' | sort) > "$drawn/drawn.list"
(cd "$top/desktop/icons" && find . -name '*.png' -printf '%P\n' | sort) > "$drawn/kept.list"
diff "$drawn/kept.list" "$drawn/drawn.list" || { echo "the icons kept differ from those drawn"; exit 1; }
while read -r icon; do
  cmp -s "$drawn/$icon" "$top/desktop/icons/$icon" || { echo "stale icon: desktop/icons/$icon"; exit 1; }
done < "$drawn/drawn.list"
