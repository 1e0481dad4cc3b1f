#!/usr/bin/env bash
# How much of the code the tests run, and which of the games' texts no
# replay shows. Builds a tree of its own with gcov's counters, runs the
# tests there (CTest), and prints gcovr's line and branch figures for
# the console, the shared rules, the services and each game, then the
# texts that stand on no replay's screen.
# It reports; it gates nothing: a failing test is named, not fatal.
#   tests/coverage.sh [build directory]   (default build/coverage)
# VORNULA_JOBS sets how many jobs build and test (default: all processors).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-$root/build/coverage}
jobs=${VORNULA_JOBS:-$(nproc)}

cmake --preset coverage -S "$root" -B "$build" >/dev/null
# Counters of an earlier build are dropped before building (the test
# listing runs the programs) and after, so only this run's tests count.
find "$build" -name '*.gcda' -delete
cmake --build "$build" -j "$jobs" >/dev/null
find "$build" -name '*.gcda' -delete

echo "== the tests, with coverage counters =="
tests_rc=0
(cd "$build" && ctest -j "$jobs" --output-on-failure >"$build/coverage-ctest.log" 2>&1) ||
  tests_rc=$?
grep -E '^[0-9]+% tests passed' "$build/coverage-ctest.log" || true
if [ "$tests_rc" -ne 0 ]; then
  echo "(some tests failed, so the figures may be low: $build/coverage-ctest.log)"
fi

echo
echo "== lines and branches run (gcovr; branches of exceptions and the unreachable left out) =="
printf '%-10s %-34s %s\n' "" "lines" "branches"
for area in console common services episode1 episode2; do
  # The report goes to a file of the build tree: gcovr removes the file it
  # is told to write before it writes it, so it is never told /dev/null.
  summary=$(gcovr --root "$root" --filter "$root/$area/" --exclude-throw-branches \
    --exclude-unreachable-branches --print-summary --output "$build/coverage-$area.txt" "$build")
  lines=$(sed -n 's/^lines: //p' <<<"$summary")
  branches=$(sed -n 's/^branches: //p' <<<"$summary")
  printf '%-10s %-34s %s\n' "$area/" "$lines" "$branches"
done

echo
echo "== the games' texts that no replay shows =="
texts=$("$build/tests/replays/test_replays" \
  --gtest_filter='ShownTexts.*EveryTextOfTheGames*' 2>&1 || true)
if grep -q '^\[  PASSED  \] 1 test' <<<"$texts"; then
  echo "none: every text stands on some replay's screen or is marked as one no play shows"
else
  sed -n '/texts of the games stand on no replay/,/^A replay that shows/p' <<<"$texts" | sed '$d'
fi
