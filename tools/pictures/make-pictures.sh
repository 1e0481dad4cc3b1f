#!/usr/bin/env bash
# Draws the README's pictures from real games: both whole games played on
# the virtual console, their chosen screens written as PNG into docs/screens,
# and the icons of the games drawn from their titles into desktop/icons.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/test}
cmake --build "$build" --target vornula-screenshot -j "$(nproc)" >/dev/null
tool="$build/tools/pictures/vornula-screenshot"
out="$top/docs/screens"
mkdir -p "$out"
"$tool" 1 whole "$out" vornula1-title=@VORNULA "vornula1-village=@Olet pienessä" \
  "vornula1-inventory=@Tiedäthän mitä pii-kivellä-1" "vornula1-goal=@KIITOS PELISTÄ"
# The same village in English, for the English reader's first look.
"$tool" --language=en 1 whole "$out" "vornula1-village-en=@You are in a small"
"$tool" 2 whole "$out" "vornula2-title=@VORNULA 2" "vornula2-crack=@Sidot köyden+2" \
  "vornula2-inventory=@Mitäs dynamiitilla-1" "vornula2-goal=@Olet päässyt pelin läpi"
"$top/tools/pictures/make-icons.sh" "$tool" "$top/desktop/icons"
