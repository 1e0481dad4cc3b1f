#!/usr/bin/env bash
# Installs the Debian packages of the named groups of tools/packages.txt that
# this machine lacks, with apt-get (through sudo when not root), and says
# what it installs. Where it cannot install them (no apt-get, no root and no
# sudo, apt-get failing) it says what to install by hand and exits 1.
#
#   ensure-packages.sh [--for NAME] [--needs TEXT] [--check COMMAND] GROUP...
#
#   --for NAME       who is asking, for the messages (default: this script)
#   --needs TEXT     what the groups amount to, in words, for the message
#   --check COMMAND  where there is no dpkg to ask (another distribution,
#                    macOS), a shell command that succeeds when the needs
#                    are met all the same; without it they are taken as unmet
#
# apt-get and dpkg read /dev/null, never the terminal (sudo asks for its
# password on the terminal itself). Everything it says goes to standard error. Nothing is printed when nothing
# is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list="$here/packages.txt"

caller=$0 needs="" check=""
while [ $# -gt 0 ]; do
  case "$1" in
    --for) caller=$2; shift 2 ;;
    --needs) needs=$2; shift 2 ;;
    --check) check=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "ensure-packages.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: ensure-packages.sh [--for NAME] [--needs TEXT] [--check COMMAND] GROUP..." >&2; exit 2; }
groups=("$@")

# The packages of one group ("play", or "play on fedora"), one a line;
# fails when the list has no such group.
packages_of() {
  awk -F: -v group="$1" '
    { sub(/#.*/, "") }
    NF > 1 {
      name = $1; gsub(/^[ \t]+|[ \t]+$/, "", name)
      if (name != group) next
      found = 1; n = split($2, p, " ")
      for (i = 1; i <= n; i++) print p[i]
    }
    END { exit !found }' "$list"
}

wanted=() fedora=() fedora_known=1
for g in "${groups[@]}"; do
  these=$(packages_of "$g") || { echo "ensure-packages.sh: no group \"$g\" in $list" >&2; exit 2; }
  # One name a line, none with a blank or a wildcard: split on purpose.
  # shellcheck disable=SC2206
  wanted+=($these)
  # shellcheck disable=SC2206
  if these=$(packages_of "$g on fedora"); then fedora+=($these); else fedora_known=0; fi
done

# Says why nothing was installed and what to install instead, then fails.
give_up() {
  local why=$1
  {
    if [ -n "$needs" ]; then
      echo "$caller needs $needs, and cannot install them here: $why."
    else
      echo "$caller needs packages that it cannot install here: $why."
    fi
    echo "Install them, then run $caller again:"
    echo "  Debian, Ubuntu:  sudo apt-get install ${wanted[*]}"
    if [ "$fedora_known" = 1 ]; then
      echo "  Fedora:          sudo dnf install ${fedora[*]}"
    fi
  } >&2
  exit 1
}

if ! command -v dpkg-query >/dev/null 2>&1; then
  if [ -n "$check" ] && (eval "$check") >/dev/null 2>&1; then exit 0; fi
  give_up "it has no apt-get"
fi

# One question to dpkg for every package: those not installed are missing.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
  grep -qx "$p ii " <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

command -v apt-get >/dev/null 2>&1 || give_up "it has no apt-get"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || give_up "installing needs root, and there is no sudo"
  sudo=(sudo)
fi

echo "Installing with apt-get: ${missing[*]} (a minute or two, once)" >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

# apt-get update gives up at once when another apt-get holds the lists'
# lock (as on a machine that has just booted); it is asked again until that
# one is done.
for (( waited = 0; ; waited += 5 )); do
  if "${apt[@]}" update -qq </dev/null >"$log" 2>&1; then break; fi
  if ! grep -q "Could not get lock" "$log" || [ $waited -ge 600 ]; then
    cat "$log" >&2
    give_up "apt-get update failed"
  fi
  [ $waited -gt 0 ] || echo "Waiting for another apt-get to finish…" >&2
  sleep 5
done
install_missing() { "${apt[@]}" install -y -qq "${missing[@]}" </dev/null >"$log" 2>&1; }
if ! install_missing; then
  # An install that was interrupted (Ctrl-C during a first ./play) leaves
  # dpkg half done, and apt-get refuses to go on until it is finished.
  if ! grep -q "dpkg was interrupted" "$log" ||
     ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive dpkg --configure -a </dev/null >"$log" 2>&1 ||
     ! install_missing; then
    cat "$log" >&2
    give_up "apt-get install failed"
  fi
fi
