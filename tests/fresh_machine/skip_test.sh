#!/usr/bin/env bash
# Where no root can be made, the fresh machine's stage says it skipped and
# why, and exits 77: never a pass. A user without root is such a machine
# (run as nobody when this runs as root).
set -uo pipefail
run=("$(dirname "$0")/run.sh")
[ "$(id -u)" -ne 0 ] || run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
# Its roots' folder is its own, so that ./test's fresh root, made beside
# the tests, is never touched.
roots=$(mktemp -d)
chmod 777 "$roots"
trap 'rm -rf "$roots"' EXIT
out=$(VORNULA_FRESH_ROOTS=$roots "${run[@]}" 2>&1)
status=$?
if [ $status -ne 77 ] || [ "$out" != "SKIPPED: making a Debian root needs root" ]; then
  echo "run.sh without root: exit $status, said:"; echo "$out"
  exit 1
fi
