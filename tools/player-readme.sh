#!/usr/bin/env bash
# The README as a player reads it: every block of whole lines from a line
# "<!-- source-only -->" to a line "<!-- /source-only -->" (both included)
# dropped, the rest kept as it stands.
#
#   player-readme.sh README            the player's README on standard output
#   player-readme.sh README DOC-DIR    written as DOC-DIR/README.md, with each
#                                      picture it shows copied beside it, its
#                                      path relative to the README kept
#   player-readme.sh --pictures FILE   the pictures a Markdown FILE shows by
#                                      a relative path, one a line
#
# A marker left open, a closing marker with none open, a marker inside a
# block, or a picture that is not there, fails (exit 1) and writes nothing.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: player-readme.sh README [DOC-DIR]" >&2
  exit 2
fi
readme=$1

player_text() {
  awk '
    # A marker is a line of its own; trailing blanks or a CR are allowed.
    { line = $0; sub(/[ \t\r]+$/, "", line) }
    line == "<!-- source-only -->" {
      if (inside) { print FILENAME ":" NR ": a source-only block opened inside another" > "/dev/stderr"; exit 1 }
      inside = 1; opened = NR; next
    }
    line == "<!-- /source-only -->" {
      if (!inside) { print FILENAME ":" NR ": a source-only block closed that was never opened" > "/dev/stderr"; exit 1 }
      inside = 0; next
    }
    !inside { print }
    END {
      if (inside) { print FILENAME ":" opened ": a source-only block never closed" > "/dev/stderr"; exit 1 }
    }
  ' "$readme"
}

# The pictures the text shows: Markdown images and HTML <img>, by a path
# relative to the README (a web address or an absolute path is not a file
# of ours).
pictures() {
  grep -oE '!\[[^]]*\]\([^) ]+|<img [^>]*src="[^"]+"' |
    sed -E 's/^!\[[^]]*\]\(//; s/^<img .*src="([^"]+)"$/\1/' |
    grep -vE '^([a-z][a-z0-9+.-]*:|/|#)' | sort -u || true
}

if [ "$1" = --pictures ]; then
  [ $# -eq 2 ] || { echo "usage: player-readme.sh --pictures FILE" >&2; exit 2; }
  pictures <"$2"
  exit 0
fi

text=$(player_text && echo .) || exit 1
text=${text%.}
if [ $# -eq 1 ]; then
  printf '%s' "$text"
  exit 0
fi

doc=$2
source_dir=$(dirname "$readme")
missing=0
shown=$(printf '%s' "$text" | pictures)
while IFS= read -r picture; do
  [ -n "$picture" ] || continue
  case "$picture" in
    ..|../*|*/..|*/../*) echo "$readme: the picture $picture lies outside the README's folder" >&2; missing=1 ;;
    *) [ -f "$source_dir/$picture" ] || { echo "$readme: the picture $picture is not there" >&2; missing=1; } ;;
  esac
done <<<"$shown"
[ "$missing" -eq 0 ] || exit 1

mkdir -p "$doc"
printf '%s' "$text" > "$doc/README.md"
while IFS= read -r picture; do
  [ -n "$picture" ] || continue
  install -D -m 644 "$source_dir/$picture" "$doc/$picture"
done <<<"$shown"
