#!/usr/bin/env bash
# Runs shellcheck over every shell script of the tree: the *.sh files and every
# other file that starts with a sh or bash line (./play, ./test, ...);
# passes when it finds nothing. Exits 77 with the reason where shellcheck
# is missing.
#   tests/lint/check_scripts.sh [SOURCE_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$here/../..}"
if ! command -v shellcheck >/dev/null; then
  echo "SKIPPED: shellcheck is missing (apt-get install shellcheck)"
  exit 77
fi

# shellcheck source=tests/lint/tree_files.sh
source "$here/tree_files.sh"
mapfile -t scripts < <(files_of sh '(ba|da)?sh')

if ! shellcheck --external-sources "${scripts[@]}"; then
  echo "shellcheck ($(shellcheck --version | sed -n 's/^version: //p')) found the above in the ${#scripts[@]} scripts."
  exit 1
fi
echo "shellcheck found nothing in ${#scripts[@]} scripts."
