#!/usr/bin/env bash
# The package's documentation as a player gets it, in DOC-DIR
# (/usr/share/doc/vornula of the unpacked package): the README, with no
# command that builds or tests from the sources and no picture the package
# lacks, and the upstream changelog beside Debian's.
#   check_player_docs.sh DOC-DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: check_player_docs.sh DOC-DIR"; exit 2; }
doc=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAILED: $*"; exit 1; }

for name in README.md changelog; do
  [ -f "$doc/$name" ] || [ -f "$doc/$name.gz" ] || fail "the package has no $name in $doc"
done
readme=$(mktemp)
trap 'rm -f "$readme"' EXIT
zcat -f "$doc"/README.md* > "$readme"

# The code a reader would type: the lines of fenced blocks and the inline
# spans. One is a build command when its first word is a build tool or a
# script or folder of the source tree, or when it asks apt for build
# dependencies: a player has neither the sources nor the tools.
code=$(awk '
  /^[ \t]*```/ { fenced = !fenced; next }
  fenced { print; next }
  {
    line = $0
    while (match(line, /`[^`]+`/)) {
      print substr(line, RSTART + 1, RLENGTH - 2)
      line = substr(line, RSTART + RLENGTH)
    }
  }' "$readme")
build=$(sed -E 's/^[[:space:]]*(\$[[:space:]]+)?(sudo[[:space:]]+)?//' <<<"$code" |
  grep -E '^(\./|(tools|tests|bench|web|episode[12]|common|console|services|render|virtual_console|terminal|window)/|(cmake|ctest|make|ninja|git|dpkg-buildpackage|debuild|mk-build-deps|emcmake|emmake)([[:space:]]|$))|build-dep' ||
  true)
[ -z "$build" ] || fail "the README in the package gives build commands or the sources' files:"$'\n'"$build"

missing=0
while IFS= read -r picture; do
  [ -n "$picture" ] || continue
  [ -f "$doc/$picture" ] || { echo "the README in the package shows $picture, which it lacks"; missing=1; }
done < <("$top/tools/player-readme.sh" --pictures "$readme")
[ "$missing" -eq 0 ] || fail "pictures missing from $doc"
echo "the package's README: no build command, every picture it shows beside it; its changelog"
