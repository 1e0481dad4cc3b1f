#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds
# (default 60), one after another, starting from its seeds:
#   tests/fuzz/run-fuzzers.sh 600
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
seconds=${1:-60}
build="$top/build/fuzz"
cmake --preset fuzz -S "$top" -B "$build" >/dev/null
targets=$(sed -n 's/^set(fuzz_targets \(.*\))$/\1/p' "$here/CMakeLists.txt")
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets
for target in $targets; do
  name=${target%_fuzzer}
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== $target for $seconds s"
  mkdir -p "$build/crashes"
  (cd "$build" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
     -artifact_prefix="$build/crashes/$name-" \
     -print_final_stats=1 "$corpus" "$here/corpus/$name") 2>&1 | tail -n 12
done
