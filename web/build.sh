#!/usr/bin/env bash
# Builds both games for the browser with emscripten:
#   build/web/site/     the served folder (index.html, one page per game)
#   build/web/single/   each game as one self-contained HTML file
# The console font is read at build time by a small host tool, the
# renderer's own (the window and the pictures are built with the same).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$top/build/web
font=${VORNULA_FONT:-/usr/share/consolefonts/default8x16.psf.gz}
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

# What a fresh Debian machine lacks comes from Debian's archive.
"$top/tools/ensure-packages.sh" --for "./play web" \
  --needs "emscripten, a C++20 compiler, CMake, zlib's development files, the PC console font (console-data) and python3" \
  web
# Debian's emscripten finds its Node modules (acorn, …) only there when the
# node on PATH is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

host="$out/host"
mkdir -p "$host"
font_tool="$host/vornula-font-tool"
render="$top/common/render"
tool_sources=("$render/font_tool.cpp" "$render/psf_font.cpp" "$top/common/cp437.cpp")
if [ ! -x "$font_tool" ] || [ -n "$(find "${tool_sources[@]}" "$render"/*.h -newer "$font_tool")" ]; then
  c++ -std=c++20 -O1 -Wall -Wextra -Werror -I"$top/common" -I"$render" "${tool_sources[@]}" -lz -o "$font_tool"
fi
glyphs="$host/console_font.inc"
if [ ! -f "$glyphs" ] || [ "$font_tool" -nt "$glyphs" ] || [ "$font" -nt "$glyphs" ]; then
  "$font_tool" "$font" "$glyphs.new"
  mv "$glyphs.new" "$glyphs"
fi

wasm="$out/wasm"
# A build tree is used only once its configuring has finished: one that
# failed or was interrupted is made anew, not built with a broken cache.
# A tree configured for another glyph file (an older build's) is made anew.
if ! grep -qxF "VORNULA_FONT_GLYPHS:FILEPATH=$glyphs" "$wasm/CMakeCache.txt" 2>/dev/null; then
  rm -f "$wasm/.configured"
fi
if [ ! -f "$wasm/.configured" ]; then
  rm -rf "$wasm"
  emcmake cmake -S "$top/web" -B "$wasm" -DCMAKE_BUILD_TYPE=MinSizeRel -DVORNULA_FONT_GLYPHS="$glyphs" >/dev/null
  touch "$wasm/.configured"
fi
cmake --build "$wasm" -j "$jobs"

site="$out/site"
single="$out/single"
rm -rf "$site" "$single"
mkdir -p "$site/tiedostona" "$single"
cp "$top/web/index.html" "$site/"
for game in vornula1 vornula2; do
  cp "$wasm/$game.html" "$wasm/$game.js" "$wasm/$game.wasm" "$site/"
  cp "$wasm/$game-single.html" "$single/$game.html"
  cp "$wasm/$game-single.html" "$site/tiedostona/$game.html"
done
echo "web/build.sh: $site and $single"
