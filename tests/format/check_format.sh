#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says,
# naming the files that are not; with --fix, formats them in place instead.
#   tests/format/check_format.sh [--fix]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: apt-get install clang-format" >&2
  exit 2
fi

# The files under version control; outside a git checkout, the sources'
# folders (build trees are never looked at).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find console common services render virtual_console terminal window web episode1 episode2 tests bench tools -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

unformatted=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says ($(clang-format --version)):"
  printf '  %s\n' "${unformatted[@]}"
  echo "tests/format/check_format.sh --fix formats them."
  exit 1
fi
echo "All ${#files[@]} files formatted."
