#!/bin/sh
# Builds the benchmarks in a Release tree of their own and prints one table:
# figure, measured, goal, met. Every figure comes from this one run; none of
# them is asserted anywhere. Takes about a minute and a half, most of it the
# games' title tones, which play in real time.
#
#   bench/run-benchmarks.sh            # build into build/bench-release, run
#   BENCH_TREE=/tmp/b bench/run-benchmarks.sh
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
# The release preset's build with the benchmarks added, in a tree of its
# own so that ./play's build/release stays without them.
tree=${BENCH_TREE:-$root/build/bench-release}

cmake --preset release -S "$root" -B "$tree" -DVORNULA_BENCH=ON >/dev/null
cmake --build "$tree" -j"$(nproc | awk '{print ($1 < 8) ? $1 : 8}')" \
  --target bench_turns bench_narration bench_terminal bench_speaker bench_speech vornula1 vornula2 >/dev/null

out=$(mktemp)
trap 'rm -f "$out" "$out.json"' EXIT

# In-process: time and heap allocations per turn over both whole games.
"$tree/bench/bench_turns" --benchmark_format=json --benchmark_out="$out.json" --benchmark_out_format=json \
  >/dev/null 2>&1
jq -r '
  [.benchmarks[] | select(.run_type == "iteration")] as $b
  | ((($b | map(."time/turn" * .turns) | add) / ($b | map(.turns) | add))) as $t
  | ($b | map(."allocs/turn") | max) as $a
  | "ROW\tTime per turn, in-process (both games)\t\($t * 1e9 | floor) ns\t\t-",
    "ROW\tHeap allocations per turn, in-process\t\($a)\t0\t\(if $a == 0 then "yes" else "NO" end)"' \
  "$out.json" >>"$out"

status=0
"$tree/bench/bench_narration" >>"$out" || status=1
"$tree/bench/bench_terminal" >>"$out" || status=1
"$tree/bench/bench_speaker" >>"$out" || status=1
"$tree/bench/bench_speech" >>"$out" || status=1

echo "Vornula benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: $(nproc) processors, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(uname -sr)"
echo
{
  printf 'Figure\tMeasured\tGoal\tMet?\n'
  grep '^ROW' "$out" | cut -f2-
} | awk -F '\t' '{ printf "| %-52s | %-16s | %-9s | %-4s |\n", $1, $2, $3, $4 }
                 NR == 1 { printf "|%s|%s|%s|%s|\n", "------------------------------------------------------",
                           "------------------", "-----------", "------" }'
echo
grep '^NOTE' "$out" | cut -f2- | sed 's/^/- /'
exit $status
