#!/usr/bin/env bash
# One release number everywhere: the one CMake's project() sets is the one
# debian/changelog gives the package, the footer of every manual page
# (the window's too, where it is installed), what both programs' --version
# says, the newest release of both AppStream files, as installed, and the
# package files the README and the packaging notes name.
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
for page in "$share"/man/man6/vornula*-window.6*; do
  [ -f "$page" ] || continue
  same "the manual page $(basename "$page")" \
    "$(zcat -f "$page" | sed -n 's/^\.TH .* "Vornula[ 2]* \([^"]*\)".*/\1/p')"
done
# Each package file named is the one dpkg-buildpackage writes, revision
# and all.
for doc in README.md docs/packaging.md; do
  while read -r named; do
    release=${named#*_}
    release=${release%_amd64.deb}
    [ "$release" = "$debian" ] ||
      { echo "$doc names $named, the package is $debian"; wrong=1; }
  done < <(grep -o 'vornula[a-z-]*_[^_ ]*_amd64\.deb' "$top/$doc" | sort -u)
done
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
