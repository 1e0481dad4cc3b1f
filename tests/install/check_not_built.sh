#!/usr/bin/env bash
# Installing a tree that built only some of its programs (./play builds the
# one it plays) stops before copying anything and names what to build.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
built=$(mktemp)
trap 'rm -f "$built"' EXIT
said=$(cmake -D "vornula_programs=vornula1=$built;vornula2=/nonexistent/vornula2;vornula2-window=/nonexistent/vornula2-window" \
             -D vornula_tree=/home/player/vornula/build/release \
             -P "$top/cmake/installed_programs.cmake" 2>&1) && { echo "installing went on"; exit 1; }
for line in "Not built: vornula2, vornula2-window." "cmake --build /home/player/vornula/build/release"; do
  grep -qF "$line" <<<"$said" || { echo "not said: $line"; echo "$said"; exit 1; }
done
