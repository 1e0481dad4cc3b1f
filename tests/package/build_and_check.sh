#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the tree (only the files
# git knows, so no build tree or stray file leaks in), leaves the .deb files
# in build/package/ and checks them: lintian without errors or warnings, the
# menu entries and the AppStream metadata as packaged, every icon, the
# player's documentation, and one version throughout.
# Exit 77 with "SKIPPED: reason" when this machine cannot build packages.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }

for tool in dpkg-buildpackage dh lintian desktop-file-validate appstreamcli xmllint rsvg-convert; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
if ! command -v git >/dev/null || ! git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
  skip "the tree is not a git checkout, so no clean copy can be made"
fi

work="$top/build/package-build"
out="$top/build/package"
rm -rf "$work" "$out"
mkdir -p "$out"
"$top/tests/package/clean_copy.sh" "$top" "$work/vornula"

echo "== the Debian package =="
jobs=$(nproc); [ "$jobs" -le 8 ] || jobs=8
(cd "$work/vornula" &&
  DEB_BUILD_OPTIONS="parallel=$jobs noautodbgsym ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b) \
  </dev/null >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
cp "$work"/*.deb "$out/"
ls "$out"

# Errors and warnings fail; the overrides in debian/ say why each is there.
# As root (in CI, in a container) lintian is told that is meant, so its
# warning about it stays out of the log.
as_root=(); [ "$(id -u)" -ne 0 ] || as_root=(--allow-root)
lintian "${as_root[@]}" --fail-on error,warning --display-info "$work"/*.changes

# The files as the package installs them.
unpacked="$work/unpacked"
for deb in "$out"/*.deb; do dpkg-deb -x "$deb" "$unpacked"; done
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$unpacked"/usr/share/metainfo/*.metainfo.xml
for game in vornula1 vornula2; do
  for path in "usr/games/$game" "usr/share/man/man6/$game.6.gz" \
              "usr/games/$game-window" "usr/share/man/man6/$game-window.6.gz" \
              "usr/share/icons/hicolor/"{16x16,24x24,32x32,48x48,64x64,128x128,256x256}"/apps/$game.png" \
              "usr/share/icons/hicolor/scalable/apps/$game.svg"; do
    [ -e "$unpacked/$path" ] || { echo "the package lacks /$path"; exit 1; }
  done
  # The SVG is well-formed and librsvg draws it.
  svg="$unpacked/usr/share/icons/hicolor/scalable/apps/$game.svg"
  xmllint --noout "$svg"
  rsvg-convert -w 48 -h 48 "$svg" -o "$work/$game-48.png"
done
"$top/tests/package/check_player_docs.sh" "$unpacked/usr/share/doc/vornula"
"$top/tests/package/check_versions.sh" "$top" "$unpacked/usr/share" "$unpacked/usr/games"
# A server's terminal games need no display libraries.
if dpkg-deb -I "$out"/vornula_*.deb | grep -qi sdl; then
  echo "the terminal package depends on SDL"; exit 1
fi
echo "package checks passed"
