#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over every file of the tree
# that the build compiles (its compile_commands.json), many files at a
# time; passes when not one has a finding, else shows each finding.
# Exits 77 with the reason where clang-tidy is missing.
#   tests/lint/check_tidy.sh SOURCE_DIR BUILD_DIR [JOBS]
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
jobs=${3:-$(nproc)}
skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v clang-tidy >/dev/null || skip "clang-tidy is missing (apt-get install clang-tidy)"
database=$build/compile_commands.json
if [ ! -f "$database" ]; then
  echo "$database is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 1
fi

# The tree's own files, not those the build generates (the build folder may
# lie inside the tree). CMake writes one "file" line per entry. The largest
# go first, so that the slowest are not the last to start.
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" |
  grep -F "$src/" | grep -vF "$build/" | sort -u | xargs -d '\n' ls -S)
if [ ${#files[@]} -eq 0 ]; then
  echo "no file of $src in $database" >&2
  exit 1
fi

# Headers are checked as the files including them see them: the tree's own
# folders, never the system's or the build's.
quoted_src=$(printf '%s' "$src" | sed 's/[][\.*^$+?(){}|]/\\&/g')
export filter="^$quoted_src/(console|common|services|render|virtual_console|terminal|window|web|episode1|episode2|tests|bench|tools)/"
export build
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export out

# One file: its findings in a log of its own, so that parallel runs never
# mix their lines. g++'s warning options unknown to clang are let pass.
lint_one() {
  local log
  log="$out/$(printf '%s' "$1" | tr '/' '_').log"
  if ! clang-tidy -p "$build" --quiet --header-filter="$filter" \
    --extra-arg=-Wno-unknown-warning-option "$1" >"$log" 2>&1 ||
    grep -q -e 'warning:' -e 'error:' "$log"; then
    echo "$1" >>"$out/failed"
  fi
}
export -f lint_one
# shellcheck disable=SC2016 # "$1" is the inner shell's
printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n 1 bash -c 'lint_one "$1"' _

if [ -f "$out/failed" ]; then
  while read -r file; do
    echo "== $file"
    cat "$out/$(printf '%s' "$file" | tr '/' '_').log"
  done < <(sort "$out/failed")
  echo "clang-tidy found something in $(wc -l <"$out/failed") of ${#files[@]} files ($(clang-tidy --version | sed -n 's/.*LLVM version //p'))."
  exit 1
fi
echo "clang-tidy found nothing in ${#files[@]} files."
