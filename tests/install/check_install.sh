#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a player gets:
# both programs in the games directory, running, their manual pages,
# formatted without warnings, and their menu entries, icons and metadata,
# the entries starting the programs installed; one version in all of them.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

for game in vornula1 vornula2; do
  program="$prefix/games/$game"
  page="$prefix/share/man/man6/$game.6"
  [ -x "$program" ] || { echo "missing $program"; exit 1; }
  [ -f "$page" ] || { echo "missing $page"; exit 1; }
  for file in applications/fi.vornula.$game.desktop metainfo/fi.vornula.$game.metainfo.xml \
              icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$game.png \
              icons/hicolor/scalable/apps/$game.svg; do
    [ -f "$prefix/share/$file" ] || { echo "missing $prefix/share/$file"; exit 1; }
  done
  # The default name, then quit: exit code 0 and the farewell on the last screen.
  out=$(cd "$prefix" && printf '\n\n\nq' | "$program")
  grep -q "Pelaa pian taas!" <<<"$out" || { echo "$game did not say goodbye"; exit 1; }
  text=$(MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" 2>"$prefix/warnings")
  if [ -s "$prefix/warnings" ]; then
    echo "$page: formatting warnings:"; cat "$prefix/warnings"; exit 1
  fi
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS"; do
    grep -q "^$section" <<<"$text" || { echo "$page lacks $section"; exit 1; }
  done
done
# Every command of every menu entry (its own and its actions') starts a
# program that was installed under this prefix.
for entry in "$prefix"/share/applications/*.desktop; do
  while IFS= read -r command; do
    program=${command%% *}
    case "$program" in
      "$prefix"/*) [ -x "$program" ] || { echo "$entry: Exec=$command: no such program"; exit 1; } ;;
      *) echo "$entry: Exec=$command is not under $prefix"; exit 1 ;;
    esac
  done < <(sed -n 's/^Exec=//p' "$entry")
done
grep -q "vornula2.sav" <<<"$(MANWIDTH=80 man -l "$prefix/share/man/man6/vornula2.6")"
"$top/tests/package/check_versions.sh" "$top" "$prefix/share" "$prefix/games"
