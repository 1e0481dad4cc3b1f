#!/usr/bin/env bash
# Writes every tests/replays/<name>.screens anew from the programs as they
# are built now: for a change of a screen that is intended. Read the diff
# (git diff tests/replays) before committing it.
#   tests/replays/regenerate.sh [build directory]   (default build/test)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/test}
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target test_replays
VORNULA_REPLAY_WRITE=1 "$build/tests/replays/test_replays" --gtest_filter='Recorded/Replays.*' --gtest_brief=1
git -C "$root" status --short -- tests/replays
