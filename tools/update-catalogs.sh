#!/usr/bin/env bash
# Brings the translators' catalogs (po/<code>/<name>.po) up to date with the
# source, by gettext's own tools: xgettext finds every string of the folders
# a catalog translates, tools/catalog_template.py keeps those that are texts
# (as the catalogs' test reads them) and msgmerge merges them into each
# language's file. A new text comes in untranslated, or fuzzy with the
# translation of a text like it to start from; a text gone stays at the end
# as obsolete (#~); every entry's references (#: file:line) say where the
# source has it now. Then msgfmt checks each file.
#
#   tools/update-catalogs.sh [NAME...]   (NAME: vornula1, common, …; every
#                                         catalog unless told)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ $# -eq 0 ]; then
  mapfile -t names < <(for po in po/*/*.po; do basename "$po" .po; done | LC_ALL=C sort -u)
else
  names=("$@")
fi
for name in "${names[@]}"; do
  files=(po/*/"$name.po")
  [ -f "${files[0]}" ] || { echo "update-catalogs.sh: no catalog $name in po/" >&2; exit 2; }
  mapfile -t folders < <(python3 tools/catalog_template.py folders "$name")
  find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | LC_ALL=C sort >"$work/sources"
  # Every string, for the template to choose from: its warnings about the
  # empty strings and the like are about strings that are no texts.
  if ! xgettext --extract-all --language=C++ --from-code=UTF-8 --no-wrap \
       --files-from="$work/sources" --output="$work/all.pot" 2>"$work/said"; then
    cat "$work/said" >&2
    exit 1
  fi
  python3 tools/catalog_template.py template "$name" "$work/all.pot" >"$work/$name.pot"
  for po in "${files[@]}"; do
    msgmerge --quiet --no-wrap --previous --backup=off --update "$po" "$work/$name.pot"
    msgfmt --check --output-file=/dev/null "$po"
  done
done
