#!/usr/bin/env bash
# Runs shellcheck over every shell script of the tree: the *.sh files and every
# other file that starts with a sh or bash line (./play, ./test, ...);
# passes when it finds nothing. Exits 77 with the reason where shellcheck
# is missing.
#   tests/lint/check_scripts.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
if ! command -v shellcheck >/dev/null; then
  echo "SKIPPED: shellcheck is missing (apt-get install shellcheck)"
  exit 77
fi

# The files under version control and those new ones git does not ignore;
# outside a git checkout, the tree's own files (never a build folder's).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t candidates < <(git ls-files --cached --others --exclude-standard)
else
  mapfile -t candidates < <(find . -path ./build -prune -o -path '*/node_modules' -prune -o \
    -type f -print | sed 's|^\./||' | sort)
fi
scripts=()
for f in "${candidates[@]}"; do
  [ -f "$f" ] || continue
  case $f in
    *.sh) scripts+=("$f") ;;
    *) head -n 1 "$f" 2>/dev/null | grep -qE '^#!.*([/ ]|env )(ba|da)?sh( |$)' && scripts+=("$f") ;;
  esac
done

if ! shellcheck --external-sources "${scripts[@]}"; then
  echo "shellcheck ($(shellcheck --version | sed -n 's/^version: //p')) found the above in the ${#scripts[@]} scripts."
  exit 1
fi
echo "shellcheck found nothing in ${#scripts[@]} scripts."
