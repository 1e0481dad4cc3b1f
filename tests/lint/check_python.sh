#!/usr/bin/env bash
# Runs flake8, with the settings of .flake8, over every Python file of the
# tree: the *.py files and every other file that starts with a python line;
# passes when it finds nothing. Exits 77 with the reason where flake8 is
# missing.
#   tests/lint/check_python.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
if ! command -v flake8 >/dev/null; then
  echo "SKIPPED: flake8 is missing (apt-get install flake8)"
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
sources=()
for f in "${candidates[@]}"; do
  [ -f "$f" ] || continue
  case $f in
    *.py) sources+=("$f") ;;
    *) head -n 1 "$f" 2>/dev/null | grep -qE '^#!.*([/ ]|env )python[0-9.]*( |$)' && sources+=("$f") ;;
  esac
done
if [ ${#sources[@]} -eq 0 ]; then
  echo "no Python file in $(pwd)" >&2
  exit 1
fi

# The settings are the tree's own, wherever it is run from.
if ! flake8 --config .flake8 "${sources[@]}"; then
  echo "flake8 ($(flake8 --version | sed -n '1s/ .*//p')) found the above in the ${#sources[@]} Python files."
  exit 1
fi
echo "flake8 found nothing in ${#sources[@]} Python files."
