#!/usr/bin/env bash
# The README's first commands on a fresh machine: makes one minimal Debian
# bookworm root under build/ (anew each run, nothing kept from the last),
# clones the current commit into it and there, as a new user would, runs
# ./play with keys piped in, for both games, and ./play web. Then, when
# build/package/ holds Debian packages and tests/package/check_in_root.sh
# is there, that check runs on a copy of the root as it was made (so what
# ./play installs cannot hide a dependency the packages lack). The roots
# are removed at the end.
#
# Nothing it starts reads the terminal (each gets its keys or /dev/null),
# so it runs the same from a prompt as in CI.
#
# Prints one line per check: "ok: …", "FAILED: …" or "SKIPPED: <reason>".
# Exit 0 when every check passed, 77 when the root could not be made (or
# the packages' check skipped and nothing failed), 1 when a check failed.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tools="$here/tests/fresh_machine"
# The roots' folder: build/, unless VORNULA_FRESH_ROOTS names another (the
# test that this skips without root, which runs beside this, names its own).
roots=${VORNULA_FRESH_ROOTS:-$here/build}
root="$roots/fresh-root"
package_root="$roots/fresh-root-package"
work=$(mktemp -d)
clone=/srv/vornula

failed=0 skipped=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failed=1; }
skip() { echo "SKIPPED: $*"; skipped=1; }

# Nothing must be mounted below the root when it is removed; the mounts
# live in namespaces that end with each command, and --one-file-system
# keeps a stray one from taking what it shows along.
remove_root() {
  local dir
  for dir in "$root" "$package_root"; do
    if grep -q " $dir/" /proc/mounts; then
      echo "FAILED: something is still mounted below $dir; left in place" >&2
      return 1
    fi
    rm -rf --one-file-system "$dir"
  done
}
trap 'rm -rf "$work"' EXIT
remove_root || exit 1
trap 'remove_root; rm -rf "$work"' EXIT

start=$SECONDS
"$tools/make_root.sh" "$root" </dev/null 2>"$work/make_root.err"
status=$?
if [ $status -ne 0 ]; then
  if [ $status -eq 77 ]; then
    skip "$(tail -n 1 "$work/make_root.err")"
    exit 77
  fi
  cat "$work/make_root.err"
  fail "making a fresh Debian root (exit $status)"
  exit 1
fi
pass "a fresh Debian bookworm root ($((SECONDS - start)) s)"

check="$here/tests/package/check_in_root.sh"
shopt -s nullglob
debs=("$here"/build/package/*.deb)
if [ ${#debs[@]} -gt 0 ] && [ -x "$check" ]; then
  cp -a "$root" "$package_root"
fi

commit=$(git -C "$here" rev-parse HEAD)
if ! { git clone -q --no-checkout "$here" "$root$clone" &&
       git -C "$root$clone" checkout -q --detach "$commit"; } </dev/null 2>"$work/clone.err"; then
  cat "$work/clone.err"
  fail "cloning commit $commit into the root"
  exit 1
fi
in_root() { "$tools/in_root.sh" "$@"; }

# A user who is not root and has no sudo is told what to install, and
# nothing is left behind in the clone.
in_root --user 65534 "$root" sh -c "cd $clone && ./play" </dev/null >"$work/nobody.out" 2>"$work/nobody.err"
status=$?
if [ $status -ne 0 ] && grep -q "sudo apt-get install g++" "$work/nobody.err" &&
   grep -q "no sudo" "$work/nobody.err" && [ ! -e "$root$clone/build" ]; then
  pass "./play without root or sudo says what to install (exit $status)"
else
  cat "$work/nobody.err"
  fail "./play without root or sudo (exit $status)"
fi

# ./play, then ./play 2: the first installs and builds, each shows its game
# from the title to the first place and quits.
play() {
  local episode=$1 title=$2 place=$3 out="$work/play$1" command=./play
  [ "$episode" = 1 ] || command+=" $episode"
  local started=$SECONDS
  printf '\n\nMatti\nq' | in_root "$root" sh -c "cd $clone && $command" \
    >"$out.txt" 2>"$out.err"
  local status=$? took=$((SECONDS - started)) missing=()
  local text
  for text in "$title" "$place" "Pelaa pian taas!" ; do
    grep -qF "$text" "$out.txt" || missing+=("\"$text\"")
  done
  grep -q "^Building vornula$episode (first time only)…$" "$out.err" || missing+=("the build's progress line")
  ! grep -q "^Installing\|^Configuring\|^Building" "$out.txt" || missing+=("a transcript without the set-up's lines")
  if [ $status -eq 0 ] && [ ${#missing[@]} -eq 0 ]; then
    said=$(grep -c . "$out.err" || true)
    [ "$said" -eq 1 ] && said="1 line" || said="$said lines"
    pass "$command on the fresh machine ($took s): $said of set-up, then the game"
  else
    echo "--- standard error:"; cat "$out.err"; echo "--- standard output, the end:"; tail -n 30 "$out.txt"
    fail "$command (exit $status; missing ${missing[*]:-nothing})"
  fi
}
play 1 "Vornulan on ohjelmoinut" "Olet talon pihalla."
play 2 "VORNULA 2:" "Olet keskellä jäätikköä."
grep -q "^Installing with apt-get: .*g++" "$work/play1.err" ||
  fail "the first ./play did not say what it installs"

# Once built, the game starts with nothing said.
printf '\n\nMatti\nq' | in_root "$root" sh -c "cd $clone && ./play" >/dev/null 2>"$work/again.err"
status=$?
if [ $status -eq 0 ] && [ ! -s "$work/again.err" ]; then
  pass "./play again: up to date, not a word before the game"
else
  cat "$work/again.err"
  fail "./play again (exit $status)"
fi

# ./play web: both games built for the browser (emscripten installed first)
# and served; the page and the games' files are fetched from its address.
started=$SECONDS
port=$((20000 + RANDOM % 20000))
if in_root "$root" sh -c "cd $clone && tests/fresh_machine/web_in_root.sh $port" </dev/null >"$work/web.out" 2>&1; then
  pass "./play web on the fresh machine ($((SECONDS - started)) s): both games served"
else
  cat "$work/web.out"
  fail "./play web on the fresh machine"
fi

# The Debian packages, when built, installed into the untouched copy.
if [ -d "$package_root" ]; then
  started=$SECONDS
  "$check" "$package_root" "${debs[@]}" </dev/null >"$work/package.out" 2>"$work/package.err"
  status=$?
  case $status in
    0) pass "the Debian packages in the fresh root ($((SECONDS - started)) s)" ;;
    77) skip "the Debian packages in the fresh root: $(tail -n 1 "$work/package.err")" ;;
    *) cat "$work/package.out" "$work/package.err"; fail "the Debian packages in the fresh root (exit $status)" ;;
  esac
fi

echo "fresh machine: $((SECONDS - start)) s in all"
[ $failed -eq 0 ] || exit 1
[ $skipped -eq 0 ] || exit 77
exit 0
