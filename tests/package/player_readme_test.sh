#!/usr/bin/env bash
# tools/player-readme.sh on small READMEs: what a player's copy keeps and
# drops, which pictures go with it, and the mistakes it refuses.
set -euo pipefail
filter="$(cd "$(dirname "$0")/../.." && pwd)/tools/player-readme.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $case: $*"; failures=$((failures + 1)); }

# A tree with two pictures; gone.png is named but not there.
mkdir -p "$work/src/shots/deep"
echo a > "$work/src/shots/a.png"
echo b > "$work/src/shots/deep/b.png"
echo outside > "$work/outside.png"

kept() {  # CASE README EXPECTED: the player's text is EXPECTED
  case=$1
  printf '%s' "$2" > "$work/src/README.md"
  local got
  got=$("$filter" "$work/src/README.md"; echo .) || { fail "refused"; return; }
  [ "${got%.}" = "$3" ] || fail "got [${got%.}], wanted [$3]"
}

kept "no markers: all kept as it is, the last line ended" $'# T\n\n  indented\r\nlast line' \
  $'# T\n\n  indented\r\nlast line\n'
kept "blocks dropped with their markers, first line and last" \
  $'<!-- source-only -->\nbuild\n<!-- /source-only -->\nplay\n<!-- source-only -->\ntest\n<!-- /source-only -->\n' \
  $'play\n'
kept "markers with trailing blanks or CR" $'a\n<!-- source-only --> \r\nb\n<!-- /source-only -->\t\nc\n' $'a\nc\n'
kept "a marker inside a line is text" $'a <!-- source-only --> b\n  <!-- source-only -->\n' \
  $'a <!-- source-only --> b\n  <!-- source-only -->\n'
kept "an empty block" $'a\n<!-- source-only -->\n<!-- /source-only -->\nb\n' $'a\nb\n'

refused() {  # CASE README MESSAGE: refused, saying MESSAGE, nothing written
  case=$1
  printf '%s' "$2" > "$work/src/README.md"
  rm -rf "$work/doc"
  if "$filter" "$work/src/README.md" "$work/doc" 2>"$work/err"; then
    fail "accepted"
  else
    grep -qF "$3" "$work/err" || fail "said [$(cat "$work/err")], wanted [$3]"
    [ ! -e "$work/doc" ] || fail "wrote $work/doc"
  fi
}

refused "left open" $'a\n<!-- source-only -->\nb\n' "README.md:2: a source-only block never closed"
refused "closed unopened" $'a\n<!-- /source-only -->\n' "README.md:2: a source-only block closed that was never opened"
refused "opened twice" $'<!-- source-only -->\n<!-- source-only -->\n<!-- /source-only -->\n' \
  "README.md:2: a source-only block opened inside another"
refused "a missing picture" $'![gone](shots/gone.png)\n' "the picture shots/gone.png is not there"
refused "a picture outside the folder" $'![o](../outside.png)\n' "the picture ../outside.png lies outside"

# The pictures the player's copy shows go beside it, paths kept; those of
# dropped blocks, web addresses and anchors do not.
case="pictures beside the README"
printf '%s' $'# T\n![A](shots/a.png) and <img alt="B" src="shots/deep/b.png">\n![W](https://example.org/w.png)\n![twice](shots/a.png "A again")\n<!-- source-only -->\n![G](shots/gone.png)\n<!-- /source-only -->\n' \
  > "$work/src/README.md"
rm -rf "$work/doc"
if "$filter" "$work/src/README.md" "$work/doc"; then
  got=$(cd "$work/doc" && find . -type f | sort | tr '\n' ' ')
  [ "$got" = "./README.md ./shots/a.png ./shots/deep/b.png " ] || fail "wrote $got"
  grep -q "gone" "$work/doc/README.md" && fail "kept the dropped block"
  cmp -s "$work/doc/shots/deep/b.png" "$work/src/shots/deep/b.png" || fail "b.png not copied as it is"
  listed=$("$filter" --pictures "$work/doc/README.md" | tr '\n' ' ')
  [ "$listed" = "shots/a.png shots/deep/b.png " ] || fail "--pictures listed $listed"
else
  fail "refused"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the player's README: kept, dropped and refused as it should be"
