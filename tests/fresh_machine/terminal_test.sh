#!/usr/bin/env bash
# The root's maker, started with a terminal as its standard input, as
# ./test typed at a prompt starts it, finishes: a stand-in for mmdebstrap
# sets up and reads the terminal as apt-get does, and would be stopped
# there until its time ran out if it were given the terminal. The terminal
# is a pseudo-terminal of script(1), the controlling one of a session of
# its own. Exit 77 with "SKIPPED: reason" where the maker cannot run.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "the root's maker needs root"
command -v script >/dev/null || skip "no script(1) to give the maker a terminal"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/tool" <<'TOOL'
#!/bin/sh
# As apt-get does: the terminal's modes set, then its input read.
stty sane 2>/dev/null
cat >/dev/null
echo "stand-in done"
TOOL
chmod +x "$work/tool"

limit=10
started=$SECONDS
VORNULA_ROOT_TOOL="$work/tool" VORNULA_ROOT_TIMEOUT=$limit \
  script -qec "'$here/make_root.sh' '$work/root'" "$work/typescript" </dev/null >/dev/null 2>&1
status=$? took=$((SECONDS - started))
said=$(tr -d '\r' <"$work/typescript" | sed '/^Script /d')
[ $status -ne 77 ] || skip "$(tail -n 1 <<<"$said")"
# Stopped on the terminal, the stand-in is ended by the limit and the maker
# fails.
if [ $status -ne 0 ]; then
  echo "make_root.sh with a terminal as its input: exit $status after $took s (limit $limit s), said:"
  echo "$said"
  exit 1
fi
