#!/usr/bin/env bash
# Runs the real programs' tests (CTest's label real_programs: the games in
# a pseudo-terminal, in a window, replayed and saving) with two busy loops
# per processor beside them, as on a machine busy with other work. No
# test's result may depend on that load.
#
#   tests/busy/under_load.sh BUILD_DIR [more ctest options]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [ctest options]}
shift
loops=()
stop_loops() {
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop_loops EXIT
for _ in $(seq $((2 * $(nproc)))); do
  (while :; do :; done) &
  loops+=($!)
done
cd "$build"
ctest -L real_programs --output-on-failure "$@"
