#!/usr/bin/env bash
# Makes a minimal Debian bookworm root in DIR, as a new user's machine has
# it before anything is installed: the minbase variant (essential and
# required packages, apt), from the Debian archive this machine's apt uses.
#
#   make_root.sh DIR
#
# DIR must not exist or be empty. Exit 77, with the reason on one line of
# standard error, where this machine cannot make one (not root, neither
# mmdebstrap nor debootstrap, no bookworm archive, the archive unreachable).
# Whatever the tool mounts while it works is mounted in a mount namespace of
# its own, so it is gone however the tool ends. Enter the root with
# in_root.sh beside this script.
#
# The tool runs under timeout, which puts it in a process group of its own:
# from a terminal that group is in the background, and the first child that
# reads or sets up the terminal (apt-get does) would be stopped until the
# time ran out. So nothing here is given the terminal: every child reads
# /dev/null. VORNULA_ROOT_TOOL, a command run in the tool's place with the
# same arguments, and VORNULA_ROOT_TIMEOUT (seconds, 900 unless told) let
# the tests try that with a stand-in.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: make_root.sh DIR" >&2; exit 2; }
dir=$1
suite=bookworm
skip() { echo "$*" >&2; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "making a Debian root needs root"
command -v unshare >/dev/null || skip "no unshare to keep the root's mounts apart"
if [ -n "${VORNULA_ROOT_TOOL:-}" ]; then tool=mmdebstrap
elif command -v mmdebstrap >/dev/null; then tool=mmdebstrap
elif command -v debootstrap >/dev/null; then tool=debootstrap
else skip "neither mmdebstrap nor debootstrap is installed"
fi

# The first archive of the apt sources that serves the suite, in either the
# one-line form or the deb822 form.
archive_of_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" |
      awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2; exit }'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" '
      function stanza_end() { if (deb && uri != "" && has_suite) { print uri; found = 1; exit } deb = 0; uri = ""; has_suite = 0 }
      /^[ \t]*$/ { stanza_end(); next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == suite) has_suite = 1 }
      tolower($1) == "enabled:" && tolower($2) == "no" { deb = 0 }
      END { if (!found) stanza_end() }' "$f"
  done
}
archive=$(archive_of_sources | awk 'NR == 1')
[ -n "$archive" ] || skip "no Debian archive for $suite in this machine's apt sources"
archive=${archive%/}

helper=/usr/lib/apt/apt-helper
[ -x "$helper" ] || skip "no apt-helper here to reach the Debian archive"
release=$(mktemp)
trap 'rm -f "$release"' EXIT
if ! timeout 60 "$helper" download-file "$archive/dists/$suite/Release" "$release" </dev/null >/dev/null 2>&1; then
  skip "the Debian archive $archive is not reachable from here"
fi

mkdir -p "$dir"
[ -z "$(ls -A "$dir")" ] || { echo "make_root.sh: $dir is not empty" >&2; exit 2; }
dir=$(cd "$dir" && pwd)
log=$(mktemp)
trap 'rm -f "$release" "$log"' EXIT
case $tool in
  mmdebstrap) make=(mmdebstrap --variant=minbase "$suite" "$dir" "deb $archive $suite main") ;;
  debootstrap) make=(debootstrap --variant=minbase "$suite" "$dir" "$archive") ;;
esac
[ -z "${VORNULA_ROOT_TOOL:-}" ] || make[0]=$VORNULA_ROOT_TOOL
limit=${VORNULA_ROOT_TIMEOUT:-900}
if ! timeout "$limit" unshare --mount --propagation private -- "${make[@]}" </dev/null >"$log" 2>&1; then
  cat "$log" >&2
  echo "make_root.sh: $tool failed" >&2
  exit 1
fi
