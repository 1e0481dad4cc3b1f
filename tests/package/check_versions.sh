#!/usr/bin/env bash
# One release number everywhere: the one CMake's project() sets is the one
# debian/changelog gives the package, the footer of both manual pages,
# what both programs' --version says and the newest release of both
# AppStream files, as installed.
#   check_versions.sh TOP SHARE-DIR GAMES-DIR
# TOP is the source tree; SHARE-DIR and GAMES-DIR hold the installed files
# (an install prefix's share and games, or an unpacked package's).
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: check_versions.sh TOP SHARE-DIR GAMES-DIR"; exit 2; }
top=$1 share=$2 games=$3
version=$(sed -n 's/^project(vornula VERSION \([0-9.]*\)[ )].*/\1/p' "$top/CMakeLists.txt")
[ -n "$version" ] || { echo "CMakeLists.txt sets no project VERSION"; exit 1; }
wrong=0
same() {  # PLACE FOUND
  [ "$2" = "$version" ] || { echo "$1 says ${2:-nothing}, CMake $version"; wrong=1; }
}

# "vornula (1.0-1) unstable; ...": the upstream part, without epoch or revision.
debian=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$top/debian/changelog")
debian=${debian#*:}
same debian/changelog "${debian%-*}"
for game in vornula1 vornula2; do
  page=$share/man/man6/$game.6
  [ -f "$page" ] || page=$page.gz
  same "the manual page of $game" \
    "$(zcat -f "$page" 2>/dev/null | sed -n 's/^\.TH .* "Vornula \([^"]*\)".*/\1/p')"
  same "$game --version" "$("$games/$game" --version </dev/null | sed -n '1s/.* //p')"
  same "the AppStream release of $game" \
    "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' \
      "$share/metainfo/fi.vornula.$game.metainfo.xml" 2>/dev/null)"
done
[ "$wrong" -eq 0 ] || exit 1
echo "one version, $version: CMake, debian/changelog, the manual pages, --version and AppStream"
