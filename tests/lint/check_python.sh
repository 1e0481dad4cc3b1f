#!/usr/bin/env bash
# Runs flake8, with the settings of .flake8, over every Python file of the
# tree: the *.py files and every other file that starts with a python line;
# passes when it finds nothing. Exits 77 with the reason where flake8 is
# missing.
#   tests/lint/check_python.sh [SOURCE_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$here/../..}"
if ! command -v flake8 >/dev/null; then
  echo "SKIPPED: flake8 is missing (apt-get install flake8)"
  exit 77
fi

# shellcheck source=tests/lint/tree_files.sh
source "$here/tree_files.sh"
mapfile -t sources < <(files_of py 'python[0-9.]*')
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
