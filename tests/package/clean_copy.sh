#!/usr/bin/env bash
# Copies the files git knows of the tree TOP (committed or not, but not
# ignored) into DEST: the sources as a packager gets them, with no build
# tree or stray file.
#   tests/package/clean_copy.sh TOP DEST
set -euo pipefail
top=$1 dest=$2
mkdir -p "$dest"
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$dest"
