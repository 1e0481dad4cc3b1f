#!/usr/bin/env bash
# Installs the package into a throwaway Debian root, as a player would with
# apt, and plays it there:
#   tests/package/check_in_root.sh ROOT DEB...
# Dependencies come from the root's archive. Each terminal game plays a few
# keys in transcript mode as an ordinary user and says goodbye; each menu
# entry's command line starts the window edition under Xvfb from the
# working directory / and is played by keys sent to its window; Vornula 2
# saves on the way, into the data folder; man 6 shows the page; the icons
# and the metadata are where the desktop looks, and only the window
# edition's package has menu entries. Last,
# the package is built there from the sources with nothing installed but
# build-essential and the build dependencies that debian/control declares.
# Exit 77 with "SKIPPED: reason" when the check cannot run here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
[ $# -ge 2 ] || { echo "usage: check_in_root.sh ROOT DEB..."; exit 2; }
root=$(cd "$1" && pwd); shift
[ "$(id -u)" -eq 0 ] || skip "installing into a root needs root"
[ -x "$root/usr/bin/apt-get" ] || skip "$root has no apt-get"

# Every command runs through the fresh machine's in_root.sh: /proc, /sys
# and /dev/pts are mounted in a namespace of its own, gone however the
# command ends. What this check adds to the root is taken back after it.
in_root="$here/../fresh_machine/in_root.sh"
added=()
cleanup() { rm -rf "${added[@]}"; }
trap cleanup EXIT
debs=$(mktemp -d "$root/tmp/vornula-debs.XXXXXX")
added+=("$debs")
cp "$@" "$debs/"
chmod -R a+rX "$debs"
inner_debs=()
for deb in "$debs"/*.deb; do inner_debs+=("${deb#"$root"}"); done
inside() { "$in_root" "$root" env DEBIAN_FRONTEND=noninteractive "$@" </dev/null; }

inside apt-get update -qq >/dev/null 2>&1 || skip "the root's archive cannot be reached"
# man-db to read the page, as a player would have it; a display of its own
# and the keys sent to the window for the window edition.
inside apt-get install -y -qq --reinstall --no-install-recommends "${inner_debs[@]}" man-db \
  xvfb xauth xdotool >"$debs/apt.log" 2>&1 ||
  { cat "$debs/apt.log"; fail "apt-get could not install the package"; }
# shellcheck disable=SC2016 # the fields are dpkg-query's, not the shell's
echo "installed: $(inside dpkg-query -W -f='${Package} ${Version}' vornula)"

# An ordinary user's path, as Debian's /etc/profile gives it.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
play() {  # GAME KEYS DIR: the terminal edition plays in DIR, a fresh directory inside the root
  local game=$1 keys=$2 dir=$3
  chown nobody:nogroup "$dir"
  printf '%b' "$keys" > "$dir/keys"
  "$in_root" --user 65534 "$root" env HOME="${dir#"$root"}" PATH="$user_path" \
    sh -c "cd '${dir#"$root"}' && $game < keys > screens.txt" || fail "$game exited with $?"
  grep -q "Pelaa pian taas!" "$dir/screens.txt" || fail "$game did not say goodbye"
}
# GAME HOME KEYS...: the menu entry's command line started from / under a
# display of its own, as an ordinary user whose home is HOME; the keys
# (xdotool's names) are pressed in its window, and one more once the game
# has ended ends the program with exit code 0.
play_window() {
  local game=$1 home=$2 entry exec
  shift 2
  entry="$root/usr/share/applications/fi.vornula.$game.desktop"
  [ -f "$entry" ] || fail "no menu entry $entry"
  # The entry's own command, then its actions': the game in English, in
  # Finnish again, and said aloud.
  exec=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
  case "$exec" in /*) ;; *) fail "$entry: Exec=$exec is not an absolute path" ;; esac
  grep -qx "Exec=$exec --language=en" "$entry" || fail "$entry: no action that plays in English"
  grep -qx "Exec=$exec --language=fi" "$entry" || fail "$entry: no action that plays in Finnish again"
  grep -qx "Exec=$exec --speech" "$entry" || fail "$entry: no action that plays with speech"
  grep -qx "Terminal=false" "$entry" || fail "$entry opens a terminal"
  chown nobody:nogroup "$home"
  cat > "$home/play.sh" <<EOF
cd / && $exec & game=\$!
window=\$(xdotool search --sync --onlyvisible --pid \$game | head -n 1)
xdotool windowfocus --sync "\$window"
xdotool key --delay 100 $*
# The last screen stays until a key: one is pressed every second until the
# game (its title still playing while the keys wait) has ended.
tries=0
while kill -0 \$game 2>/dev/null && [ \$tries -lt 60 ]; do
  sleep 1
  xdotool key space
  tries=\$((tries + 1))
done
wait \$game
EOF
  "$in_root" --user 65534 "$root" env HOME="${home#"$root"}" PATH="$user_path" SDL_AUDIODRIVER=dummy \
    timeout 120 xvfb-run -a sh "${home#"$root"}/play.sh" >"$home/out.txt" 2>&1 || {
    local status=$?
    cat "$home/out.txt"
    fail "$game ($exec) exited with $status"
  }
}
play_dir=$(mktemp -d "$root/tmp/vornula-play.XXXXXX")
added+=("$play_dir")
chmod 755 "$play_dir"
mkdir "$play_dir/1" "$play_dir/2" "$play_dir/w1" "$play_dir/w2"
# Past the rules and the story, the default name, then quit.
play vornula1 '\n\n\nq' "$play_dir/1"
# The same, then save (t, y and Enter) before quitting: the save lands in
# the directory the game was started in.
play vornula2 '\n\n\nty\nq' "$play_dir/2"
[ -s "$play_dir/2/vornula2.sav" ] || fail "vornula2 wrote no save in its directory"
echo "both terminal games played"
play_window vornula1 "$play_dir/w1" Return Return Return q
play_window vornula2 "$play_dir/w2" Return Return Return t y Return q
saved="$play_dir/w2/.local/share/vornula"
[ -s "$saved/vornula2.sav" ] || fail "the window's Vornula 2 wrote no save in its data folder"
[ "$(stat -c %a "$saved")" = 700 ] || fail "the data folder $saved is not private"
cmp -s "$saved/vornula2.sav" "$play_dir/2/vornula2.sav" || fail "the window's save differs from the terminal's"
echo "both games played in windows from their menu entries' command lines, started in /"
if inside dpkg -L vornula | grep -q '^/usr/share/applications/'; then
  fail "the terminal package has menu entries, which would open a terminal"
fi

page=$(inside env MANPAGER=cat MANWIDTH=80 man 6 vornula2 2>&1) || fail "man 6 vornula2: $page"
grep -q "vornula2.sav" <<<"$page" || fail "man 6 vornula2 does not show the page"
echo "man 6 vornula2 shows the page"

for game in vornula1 vornula2; do
  for path in "usr/share/metainfo/fi.vornula.$game.metainfo.xml" \
              "usr/share/icons/hicolor/"{32x32,64x64,128x128,256x256}"/apps/$game.png"; do
    [ -f "$root/$path" ] || fail "the root lacks /$path"
  done
done
echo "icons and metadata installed"

if command -v git >/dev/null && git -C "$here" rev-parse --git-dir >/dev/null 2>&1; then
  src=$(mktemp -d "$root/tmp/vornula-src.XXXXXX")
  added+=("$src")
  "$here/clean_copy.sh" "$here/../.." "$src/vornula"
  inner_src=${src#"$root"}/vornula
  { inside apt-get install -y -qq --no-install-recommends build-essential &&
    inside apt-get build-dep -y -qq "$inner_src" &&
    inside sh -c "cd '$inner_src' && DEB_BUILD_OPTIONS='parallel=8 noautodbgsym' dpkg-buildpackage -us -uc -b"
  } >"$src/build.log" 2>&1 || { tail -40 "$src/build.log"; fail "the package does not build in the root"; }
  ls "$src"/vornula_*.deb >/dev/null || fail "the build in the root made no package"
  echo "the package builds in the root with only its declared build dependencies"
else
  echo "SKIPPED: building in the root: the sources are not a git checkout"
fi
echo "package checks in the root passed"
