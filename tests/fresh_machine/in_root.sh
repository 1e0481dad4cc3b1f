#!/usr/bin/env bash
# Runs a command inside a root made by make_root.sh, as on that machine:
#
#   in_root.sh [--user UID] ROOT COMMAND [ARG...]
#
# The command runs as root (or as the numeric UID, with no sudo) with the
# environment of a fresh login shell: PATH, HOME, LANG=C.UTF-8, and
# CMAKE_BUILD_PARALLEL_LEVEL passed on when set. Standard input and output
# are the caller's; the exit status is the command's.
#
# /proc, /sys, /dev/pts and /dev/shm are mounted in a mount namespace and a
# process namespace of their own: when the command ends, or this script is
# killed, the mounts are gone and so is every process the command left
# running, so nothing keeps the root busy when it is removed.
set -euo pipefail
user=0
if [ "${1:-}" = --user ]; then user=$2; shift 2; fi
if [ "${1:-}" = --inside ]; then
  shift
  root=$1 user=$2; shift 2
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mkdir -p "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
  home=/root
  [ "$user" = 0 ] || home=/tmp
  env=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
       HOME="$home" LANG=C.UTF-8)
  [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || env+=(CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL")
  cd "$root"
  # shellcheck disable=SC2016 # $HOME and $@ are the inner shell's
  exec chroot --userspec="$user:$user" . "${env[@]}" sh -c 'cd "$HOME" && exec "$@"' sh "$@"
fi
[ $# -ge 2 ] || { echo "usage: in_root.sh [--user UID] ROOT COMMAND [ARG...]" >&2; exit 2; }
root=$(cd "$1" && pwd); shift
[ -x "$root/bin/sh" ] || { echo "in_root.sh: $root is not a root made by make_root.sh" >&2; exit 2; }
# The root resolves names as this machine does.
[ ! -f /etc/resolv.conf ] || cp -L --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
exec unshare --mount --pid --fork --kill-child --propagation private -- \
  "$(cd "$(dirname "$0")" && pwd)/in_root.sh" --inside "$root" "$user" "$@"
