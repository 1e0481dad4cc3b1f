#!/usr/bin/env bash
# A throwaway minimal bookworm root for trying check_in_root.sh by hand,
# from the archive this machine uses:
#   tests/package/make_test_root.sh build/package-root
# Exit 77 with "SKIPPED: reason" when no root can be made here.
set -euo pipefail
dir=${1:?usage: make_test_root.sh DIR}
[ "$(id -u)" -eq 0 ] || { echo "SKIPPED: making a root needs root"; exit 77; }
command -v mmdebstrap >/dev/null || { echo "SKIPPED: mmdebstrap is not installed"; exit 77; }
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || { echo "SKIPPED: no Debian archive in $sources"; exit 77; }
rm -rf "$dir"
mmdebstrap --variant=minbase --quiet bookworm "$dir" "$sources" ||
  { echo "SKIPPED: mmdebstrap could not reach the archive"; exit 77; }
