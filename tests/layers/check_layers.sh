#!/usr/bin/env bash
# The layers stand as they are drawn: each folder's sources include only
# the headers of its own folder and of the layers under it, so no arrow
# points back up; and each back end configures and builds where the
# others' libraries are missing (the window without ncursesw and ALSA, the
# terminal without SDL2).
#   check_layers.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
src=$1 scratch=$2
failures=0

# The folders whose headers a folder may include, besides its own.
declare -A may_use=(
  [console]=""
  [common]="console"
  [services]="console"
  [render]="console"
  [virtual_console]="console services"
  [episode1]="console common"
  [episode2]="console common"
  [terminal]="console services"
  [window]="console services render"
  [web]="console render"
)
# The programs' entry points also name their game.
declare -A programs_use=([terminal]="episode1 episode2" [window]="episode1 episode2" [web]="episode1 episode2")

# Every include names its folder from the tree's top ("console/keys.h"), so
# the folder an include reaches is the first part of its path. A bare name
# is only for what the build writes (the font's glyphs, the icons).
for folder in "${!may_use[@]}"; do
  while IFS= read -r file; do
    allowed=" $folder ${may_use[$folder]} "
    case $(basename "$file") in
      *_main.cpp) allowed+="${programs_use[$folder]:-} " ;;
    esac
    while IFS= read -r header; do
      if [[ $header != */* ]]; then
        if [ -n "$(find "$src" -path "$src/build" -prune -o -name "$header" -print -quit)" ]; then
          echo "${file#"$src"/} includes $header without its folder"
          failures=$((failures + 1))
        fi
        continue
      fi
      owner=${header%%/*}
      if [[ $allowed != *" $owner "* ]]; then
        echo "${file#"$src"/} includes $header from $owner/, which $folder/ may not use"
        failures=$((failures + 1))
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done < <(find "$src/$folder" -name '*.cpp' -o -name '*.h')
done

# A back end built with the other back ends' libraries hidden: pkg-config
# finds only what the list names, and CMake finds no SDL2 of its own.
build_alone() {  # NAME TARGET PKG-CONFIG-FILES...
  local name=$1 target=$2 dir="$scratch/$1"
  shift 2
  rm -rf "$dir"
  mkdir -p "$dir/pkgconfig"
  local pc
  for pc in "$@"; do
    cp "$(pkg-config --variable=pcfiledir "$pc")/$pc.pc" "$dir/pkgconfig/"
  done
  local hide_sdl=()
  [[ " $* " == *" sdl2 "* ]] || hide_sdl=(-DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON)
  if ! PKG_CONFIG_LIBDIR="$dir/pkgconfig" PKG_CONFIG_PATH="" \
    cmake -S "$src" -B "$dir/build" -DVORNULA_TESTS=OFF -DVORNULA_BENCH=OFF "${hide_sdl[@]}" \
    >"$dir/configure.log" 2>&1; then
    echo "the $name does not configure alone:"; tail -20 "$dir/configure.log"
    failures=$((failures + 1)); return
  fi
  if ! cmake --build "$dir/build" --target "$target" -j 4 >"$dir/build.log" 2>&1; then
    echo "the $name does not build alone:"; grep -E 'error|Error' "$dir/build.log" | head -20
    failures=$((failures + 1))
  fi
}
if pkg-config --exists sdl2; then
  build_alone window vornula2-window sdl2
fi
if pkg-config --exists ncursesw alsa; then
  build_alone terminal vornula2 ncursesw ncurses alsa
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures layering fault(s)"
  exit 1
fi
echo "every folder uses only the layers under it; each back end builds alone"
