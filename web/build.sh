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
  --needs "emscripten, a C++20 compiler, CMake, zlib's development files, the PC console font (console-data), python3 and terser" \
  web
# What follows is the build's to say, not the player's: emscripten says
# much on standard error the first time (its configuring, the libraries it
# builds), which ./play web keeps in its log with the rest of the build.
exec 2>&1
# Debian's emscripten finds its Node modules (acorn, …) only there when the
# node on PATH is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

host="$out/host"
mkdir -p "$host"
font_tool="$host/vornula-font-tool"
render="$top/render"
tool_sources=("$render/font_tool.cpp" "$render/psf_font.cpp" "$top/console/cp437.cpp")
if [ ! -x "$font_tool" ] || [ -n "$(find "${tool_sources[@]}" "$render"/*.h -newer "$font_tool")" ]; then
  c++ -std=c++20 -O1 -Wall -Wextra -Werror -I"$top" "${tool_sources[@]}" -lz -o "$font_tool"
fi
glyphs="$host/console_font.inc"
if [ ! -f "$glyphs" ] || [ "$font_tool" -nt "$glyphs" ] || [ "$font" -nt "$glyphs" ]; then
  "$font_tool" "$font" "$glyphs.new"
  mv "$glyphs.new" "$glyphs"
fi

# The tree of the "web" preset (CMakePresets.json): the project configured
# for emscripten, its renderer given the glyphs above.
wasm="$out/wasm"
# A build tree is used only once its configuring has finished: one that
# failed or was interrupted is made anew, not built with a broken cache.
# A tree configured from another source or for another glyph file (an
# older build's) is made anew.
if ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$top" "$wasm/CMakeCache.txt" 2>/dev/null ||
   ! grep -qxF "VORNULA_FONT_GLYPHS:FILEPATH=$glyphs" "$wasm/CMakeCache.txt"; then
  rm -f "$wasm/.configured"
fi
if [ ! -f "$wasm/.configured" ]; then
  rm -rf "$wasm"
  cmake --preset web -S "$top" -B "$wasm" >/dev/null
  touch "$wasm/.configured"
fi
cmake --build "$wasm" -j "$jobs"
programs="$wasm/web"

site="$out/site"
single="$out/single"
rm -rf "$site" "$single"
mkdir -p "$site/tiedostona" "$single"
cp "$top/web/index.html" "$top/web/index_en.html" "$site/"
# The page's parts that only some players load (the reading view, the
# English words) are files beside the served pages, and written into
# each single file, which has nothing beside it.
cp "$top/web/reading_view.js" "$top/web/page_en.js" "$site/"
for game in vornula1 vornula2; do
  cp "$programs/$game.wasm" "$site/"
  # The English, fetched when the player chooses it.
  cp "$wasm/episode${game#vornula}/$game.en.catalog" "$site/"
  # The served page without the comments of its style and its small
  # script, which are for us and not the player's download.
  python3 - "$programs/$game.html" "$site/$game.html" <<'PY'
import re, sys
html = open(sys.argv[1], encoding="utf-8").read()
html = re.sub(r"/\*.*?\*/\n?", "", html, flags=re.S)
html = re.sub(r"^//.*\n", "", html, flags=re.M)
open(sys.argv[2], "w", encoding="utf-8").write(html)
PY
  # The served script's own names shortened (its properties, which the
  # program and the tests call, kept): what a player downloads.
  terser "$programs/$game.js" --mangle --compress -o "$site/$game.js"
  # The single file: the parts written in, its script shortened likewise,
  # and its program in gzip-compressed, not as emscripten's plain base64,
  # which gzip shrinks poorly.
  python3 "$top/web/single_file.py" "$programs/$game-single.html" "$single/$game.html" \
    "$top/web/reading_view.js" "$top/web/page_en.js"
  cp "$single/$game.html" "$site/tiedostona/$game.html"
done

# Installable: a manifest for the site and one for each game, with the
# games' own icons (the theme's, and those drawn for the web's launchers);
# each manifest's id is its start page.
mkdir -p "$site/kuvakkeet"
icons=$top/desktop/icons/hicolor
web_icons=$top/desktop/icons/web
manifest() {  # FILE NAME SHORT-NAME START ICON LANGUAGE [OTHER-LANGUAGE OTHER-NAME]
  local sizes icon_list="" translated=""
  # The name in the other language, for the browsers that read a
  # manifest's translations.
  [ -z "${7:-}" ] || translated="
  \"translations\": { \"$7\": { \"name\": \"$8\" } },"
  for sizes in "$icons"/*x*; do
    size=${sizes##*/}
    [ -f "$sizes/apps/$5.png" ] || continue
    cp "$sizes/apps/$5.png" "$site/kuvakkeet/$5-$size.png"
    icon_list+="${icon_list:+,}
    { \"src\": \"kuvakkeet/$5-$size.png\", \"sizes\": \"$size\", \"type\": \"image/png\" }"
  done
  # The sizes a launcher of the web asks for, and one to cut to its shape.
  for icon in 192 512 maskable-512; do
    cp "$web_icons/$5-$icon.png" "$site/kuvakkeet/"
    size=${icon#maskable-}
    icon_list+=",
    { \"src\": \"kuvakkeet/$5-$icon.png\", \"sizes\": \"${size}x$size\", \"type\": \"image/png\"$([ "$icon" = "$size" ] || echo ', "purpose": "maskable"') }"
  done
  cat > "$site/$1" <<MANIFEST
{
  "id": "$4",
  "name": "$2",
  "short_name": "$3",
  "lang": "$6",$translated
  "start_url": "$4",
  "scope": "./",
  "display": "standalone",
  "background_color": "#000000",
  "theme_color": "#0000aa",
  "icons": [$icon_list
  ]
}
MANIFEST
}
# The English index has its own, in its words but for the same app (the
# index that the start page chooses); the games' names are the same in
# both languages.
manifest vornula.webmanifest "Vornula ja Vornula 2" "Vornula" "./" vornula1 "fi" "en" "Vornula and Vornula 2"
manifest vornula_en.webmanifest "Vornula and Vornula 2" "Vornula" "./" vornula1 "en" "fi" "Vornula ja Vornula 2"
manifest vornula1.webmanifest "Vornula" "Vornula" "vornula1.html" vornula1 "fi"
manifest vornula2.webmanifest "Vornula 2" "Vornula 2" "vornula2.html" vornula2 "fi"

# Offline: the service worker keeps what each page opened needs, the
# single files never; its stamp is the files' own, so each new build
# replaces the store.
needs="{ 'index.html': ['index.html', './', 'vornula.webmanifest', 'index_en.html', 'vornula_en.webmanifest']"
for game in vornula1 vornula2; do
  needs+=", '$game.html': ['$game.html', '$game.js', '$game.wasm', '$game.webmanifest']"
done
needs+=" }"
# The parts only some players load, kept once a player has used them.
parts="['reading_view.js', 'page_en.js', 'vornula1.en.catalog', 'vornula2.en.catalog']"
mapfile -t files < <(cd "$site" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
stamp=$(cd "$site" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
sed -e "s|@SITE_STAMP@|$stamp|" -e "s|'@SITE_NEEDS@'|$needs|" -e "s|'@SITE_PARTS@'|$parts|" "$top/web/service_worker.js" > "$site/sw.js"
echo "web/build.sh: $site and $single"
