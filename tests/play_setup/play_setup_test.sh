#!/usr/bin/env bash
# ./play's set-up on machines it cannot see from here: a copy of ./play and
# tools/ runs with a PATH of the few real tools it uses and stand-ins for
# dpkg-query, apt-get, id, sleep and cmake, each case arranging what the
# machine has. The stand-ins log their calls, so a case can tell what was
# asked of them.
#
#   play_setup_test.sh CASE   (CASE: one of the names below; "all" runs each)
# The cases and the checks are called by name ("case_$1", expect's
# arguments), which shellcheck cannot follow.
# shellcheck disable=SC2317
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
setsid=$(command -v setsid)

# --- The machine --------------------------------------------------------

make_machine() {
  sandbox=$(mktemp -d)
  trap 'rm -rf "$sandbox"' EXIT
  project="$sandbox/project" bin="$sandbox/bin" calls="$sandbox/calls"
  mkdir -p "$project" "$bin"
  cp "$source_dir/play" "$project/"
  cp -r "$source_dir/tools" "$project/"
  local tool
  for tool in bash sh env dirname awk grep cat mktemp rm touch nproc mkdir chmod mv; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  : >"$calls"
}

# A stand-in: its body runs with the arguments and logs "NAME ARGS".
stand_in() {
  local name=$1 body=$2
  cat >"$bin/$name" <<EOF
#!$(command -v bash)
echo "$name \$*" >>"$calls"
$body
EOF
  chmod +x "$bin/$name"
}

# dpkg-query that knows the given packages as installed.
debian_with() {
  stand_in dpkg-query "for p in \"\$@\"; do case \" $* \" in *\" \$p \"*) echo \"\$p ii \";; esac; done"
}
play_packages="g++ cmake make pkg-config libncurses-dev libasound2-dev python3 libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng espeak-ng"

# cmake that configures as told and builds the target asked for as a script
# printing GAME and its arguments: "work" compiles first, "uptodate" has
# nothing to do, "fail" fails. Configuring "interrupt" is a Ctrl-C on the
# terminal's process group while it runs. The tree builds the window's
# programs where SDL2 was there (the file has-sdl2) when it was configured.
fake_cmake() {
  local configure=$1 build=$2
  stand_in cmake "
if [ \"\$1\" != --build ]; then
  while [ \"\$1\" != -B ]; do shift; done
  mkdir -p \"\$2\" && touch \"\$2/CMakeCache.txt\"
  [ $configure = interrupt ] && kill -INT 0
  [ $configure = ok ] || { echo 'CMake Error: CMAKE_CXX_COMPILER not set'; exit 1; }
  targets='vornula1 vornula2'
  [ -e '$sandbox/has-sdl2' ] && targets+=' vornula1-window vornula2-window'
  echo \"\$targets\" >\"\$2/targets\"
  exit 0
fi
dir=\$2 target=\$4
if [ \"\$target\" = help ]; then
  # As long as a real tree's list: more than a pipe holds.
  echo 'The following are some of the valid targets for this Makefile:'
  for t in \$(cat \"\$dir/targets\"); do echo \"... \$t\"; done
  printf '... common/CMakeFiles/part%d.o\\n' {1..40000}
  exit 0
fi
folder=terminal
[[ \$target == *-window ]] && folder=window
case $build in
  work) echo '[ 10%] Building CXX object common/CMakeFiles/console.cpp.o'
        echo \"[ 90%] Linking CXX executable \$target\"
        mkdir -p \"\$dir/\$folder\"
        printf '#!/bin/sh\\necho GAME \"\$@\"\\n' >\"\$dir/\$folder/\$target\"
        chmod +x \"\$dir/\$folder/\$target\" ;;
  uptodate) echo \"[100%] Built target \$target\" ;;
  fail) echo '[ 10%] Building CXX object common/CMakeFiles/console.cpp.o'
        echo 'console.cpp:12:3: error: expected ; before }'
        exit 2 ;;
esac"
}

# A machine of another distribution with what building needs (SDL2 too).
ready_machine() {
  stand_in c++ ""
  stand_in python3 ""
  stand_in pkg-config "exit 0"
}

# ./play with ARGS, its own process group's leader as on a terminal.
run_play() {
  (cd "$project" && PATH="$bin" "$setsid" --wait ./play "$@" </dev/null >"$sandbox/out" 2>"$sandbox/err")
  status=$?
}

# --- Checks -------------------------------------------------------------

fails=0
expect() {   # expect DESCRIPTION COMMAND...: the command must succeed
  local what=$1; shift
  if ! "$@"; then
    echo "FAILED ($kCaseName): $what"
    fails=$((fails + 1))
  fi
}
said() { grep -qF -- "$1" "$sandbox/err"; }
said_exactly() { diff <(printf '%s\n' "$@") "$sandbox/err" >/dev/null; }
called() { grep -q -- "$1" "$calls"; }
exited() { [ "$status" -eq "$1" ]; }
no_build_left() { [ ! -e "$project/build/release" ]; }

# --- Cases --------------------------------------------------------------

# Another distribution or macOS, without the tools: what to install, by
# hand, on Debian and on Fedora.
case_no_apt() {
  run_play
  expect "fails" exited 1
  expect "names what is needed" said "./play needs a C++20 compiler, CMake 3.21 or newer, the ncursesw and ALSA development files, python3 and the speech service (speech-dispatcher)"
  expect "says why" said "it has no apt-get"
  expect "the Debian names" said "sudo apt-get install $play_packages"
  expect "the Fedora names" said "sudo dnf install gcc-c++ cmake make pkgconf-pkg-config ncurses-devel alsa-lib-devel"
  expect "nothing on standard output" [ ! -s "$sandbox/out" ]
  expect "no build tree" no_build_left
}

# Another distribution that has the tools: no message, straight to the build.
case_other_distribution_ready() {
  ready_machine
  fake_cmake ok work
  run_play
  expect "plays" exited 0
  expect "the game's output alone on standard output" [ "$(cat "$sandbox/out")" = GAME ]
}

case_dpkg_without_apt_get() {
  debian_with g++ cmake
  run_play
  expect "fails" exited 1
  expect "says why" said "it has no apt-get"
  expect "no build tree" no_build_left
}

case_not_root_no_sudo() {
  debian_with
  stand_in apt-get ""
  stand_in id "echo 1000"
  run_play
  expect "fails" exited 1
  expect "says why" said "installing needs root, and there is no sudo"
  expect "apt-get not tried" bash -c "! grep -q '^apt-get' '$calls'"
  expect "no build tree" no_build_left
}

# A refused install (a sudo that says no) stops with the same advice.
case_install_refused() {
  debian_with g++
  stand_in id "echo 1000"
  stand_in apt-get ""
  stand_in sudo "echo 'user is not in the sudoers file.' >&2; exit 1"
  run_play
  expect "fails" exited 1
  expect "says what it installs" said "Installing with apt-get: cmake make pkg-config libncurses-dev libasound2-dev python3"
  expect "sudo's own words" said "user is not in the sudoers file."
  expect "says why" said "apt-get update failed"
  expect "the advice" said "sudo apt-get install $play_packages"
  expect "no build tree" no_build_left
}

# Another apt-get holds the lock: update is asked again, install waits for
# it, and then the game is built.
case_apt_lock_held() {
  debian_with g++ cmake make pkg-config
  stand_in apt-get "
if [[ \" \$* \" == *' update '* ]] && [ ! -e '$sandbox/lock-gone' ]; then
  touch '$sandbox/lock-gone'
  echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)' >&2
  exit 100
fi"
  stand_in sleep ""
  fake_cmake ok work
  run_play
  expect "plays" exited 0
  expect "update asked twice" [ "$(grep -c '^apt-get .* update' "$calls")" -eq 2 ]
  expect "install waits for the lock" called "^apt-get -o DPkg::Lock::Timeout=[0-9]* install -y -qq libncurses-dev libasound2-dev python3 libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng espeak-ng$"
  expect "says it waits" said "Waiting for another apt-get to finish"
}

# An install interrupted last time is finished before installing again.
case_dpkg_interrupted() {
  debian_with g++ cmake make pkg-config libncurses-dev
  stand_in apt-get "
if [[ \" \$* \" == *' install '* ]] && [ ! -e '$sandbox/configured' ]; then
  echo \"E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem.\" >&2
  exit 100
fi"
  stand_in dpkg "touch '$sandbox/configured'"
  fake_cmake ok work
  run_play
  expect "plays" exited 0
  expect "dpkg finished its work" called "^dpkg --configure -a$"
  expect "installed after it" [ "$(grep -c '^apt-get .* install' "$calls")" -eq 2 ]
}

case_configure_fails() {
  debian_with "$play_packages"
  fake_cmake fail work
  run_play
  expect "fails" exited 1
  expect "cmake's own words" said "CMake Error: CMAKE_CXX_COMPILER not set"
  expect "the failed tree is removed" no_build_left
  # The next try configures again instead of trusting the old cache.
  fake_cmake ok work
  run_play
  expect "the next try plays" exited 0
}

case_build_fails() {
  debian_with "$play_packages"
  fake_cmake ok fail
  run_play
  expect "fails" exited 1
  expect "the compiler's error in full" said "console.cpp:12:3: error: expected ; before }"
  expect "nothing on standard output" [ ! -s "$sandbox/out" ]
}

# The first build says one line per step; once built, nothing at all.
case_first_build_then_up_to_date() {
  debian_with "$play_packages"
  fake_cmake ok work
  run_play
  expect "plays" exited 0
  expect "one line per step" said_exactly "Configuring the build (first time only)…" "Building vornula1 (first time only)…"
  expect "the game's output alone on standard output" [ "$(cat "$sandbox/out")" = GAME ]
  fake_cmake ok uptodate
  run_play
  expect "plays again" exited 0
  expect "not a word when up to date" [ ! -s "$sandbox/err" ]
  fake_cmake ok work
  run_play
  expect "a rebuild says so" said_exactly "Building vornula1…"
}

# The options go to the game with the game's number or without it; a word
# that names no game is refused with the usage.
case_options_with_or_without_a_number() {
  ready_machine
  touch "$sandbox/has-sdl2"
  fake_cmake ok work
  local args target given
  while IFS='|' read -r args target given; do
    # The table's words are split on purpose.
    # shellcheck disable=SC2086
    run_play $args
    expect "$args: plays" exited 0
    expect "$args: builds $target" called "^cmake --build .* --target $target "
    expect "$args: the options reach the game" [ "$(cat "$sandbox/out")" = "GAME $given" ]
    : >"$calls"
  done <<'TABLE'
--language=en|vornula1|--language=en
2 --language=en|vornula2|--language=en
window --language=en|vornula1-window|--language=en
window 2 --language en|vornula2-window|--language en
TABLE
  for args in 3 windows "window 3" "window web"; do
    # shellcheck disable=SC2086
    run_play $args
    expect "$args: refused" exited 2
    expect "$args: the usage" said_exactly "usage: ./play [1|2|window [1|2]|web [PORT]] [--language=en]"
  done
}

# A tree that builds the window's programs is not configured again.
case_second_window_starts_silently() {
  ready_machine
  touch "$sandbox/has-sdl2"
  fake_cmake ok work
  run_play window
  expect "plays" exited 0
  fake_cmake ok uptodate
  run_play window
  expect "plays again" exited 0
  expect "not a word the second time" [ ! -s "$sandbox/err" ]
  expect "configured once" [ "$(grep -c '^cmake --preset' "$calls")" -eq 1 ]
}

# SDL2 installed after the terminal's build: ./play window configures the
# tree again, and a Ctrl-C meanwhile leaves the tree as it was.
case_interrupted_reconfigure_keeps_the_build() {
  ready_machine
  fake_cmake ok work
  run_play
  expect "plays" exited 0
  touch "$sandbox/has-sdl2"
  fake_cmake interrupt work
  run_play window
  expect "interrupted" [ "$status" -ne 0 ]
  expect "says it configures again" said_exactly "Configuring the build…"
  fake_cmake ok uptodate
  run_play
  expect "the terminal's game plays on the same tree" exited 0
  expect "without configuring" [ ! -s "$sandbox/err" ]
}

# ./play web: web/serve.sh with a stand-in of the build, and of the server
# in python3's place.
web_machine() {
  mkdir -p "$project/web"
  cp "$source_dir/web/serve.sh" "$project/web/"
  stand_in python3 ""
}

# The language and the port in either order; the lines follow the language.
case_web_takes_the_language() {
  web_machine
  local site="$project/build/web/site" log="$project/build/web/requests.log"
  local args said_first language port
  while IFS='|' read -r args said_first language port; do
    printf '#!/bin/sh\necho "[ 10%%] Building CXX object x.o"\n' >"$project/web/build.sh"
    chmod +x "$project/web/build.sh"
    # shellcheck disable=SC2086
    run_play web $args
    expect "$args: serves" exited 0
    expect "$args: says it builds" said_exactly "$said_first"
    expect "$args: the server in the language, on the port" \
      called "^python3 $project/web/serve.py --language=$language $site $port $log$"
    : >"$calls"
  done <<'TABLE'
|Käännetään molemmat pelit selaimelle…|fi|8080
--language=en|Building both games for the browser…|en|8080
--language=fi 8000|Käännetään molemmat pelit selaimelle…|fi|8000
8000 --language=en|Building both games for the browser…|en|8000
TABLE
}

# What the web build's tools say on standard error is the build's output,
# kept in its log with the rest.
case_web_build_keeps_its_messages() {
  web_machine
  cp "$source_dir/web/build.sh" "$project/web/"
  debian_with emscripten g++ cmake make zlib1g-dev console-data python3 terser
  stand_in c++ "printf '#!/bin/sh\n: >\"\$2\"\n' >\"\${*: -1}\"; chmod +x \"\${*: -1}\""
  stand_in cmake "echo 'configure: cmake -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake' >&2; exit 1"
  run_play web
  expect "fails" exited 1
  expect "the log holds the build's standard error" \
    grep -qF "configure: cmake -DCMAKE_TOOLCHAIN_FILE" "$project/build/web/build.log"
}

[ $# -eq 1 ] || { echo "usage: play_setup_test.sh CASE|all" >&2; exit 2; }
if [ "$1" = all ]; then
  mapfile -t chosen < <(declare -F | awk '$3 ~ /^case_/ { print substr($3, 6) }')
else
  chosen=("$1")
fi
failed=0
for kCaseName in "${chosen[@]}"; do
  declare -F "case_$kCaseName" >/dev/null || { echo "no case $kCaseName" >&2; exit 2; }
  (
    make_machine
    "case_$kCaseName"
    if [ $fails -gt 0 ]; then echo "--- ./play's standard error:"; cat "$sandbox/err"; exit 1; fi
  ) || failed=1
done
exit $failed
