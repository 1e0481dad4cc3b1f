#!/usr/bin/env bash
# Builds both games for the browser and serves them on this machine only:
#   web/serve.sh [PORT]   (8080 unless told)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
case "$port" in
  ''|*[!0-9]*) echo "usage: web/serve.sh [PORT]" >&2; exit 2 ;;
esac
echo "Building both games for the browser…" >&2
# The build's output is kept whole and shown only when it fails; what
# it says on standard error (the packages it installs) shows at once.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$top/web/build.sh" >"$log"; then
  cat "$log" >&2
  echo "./play web: building the games for the browser failed (the messages above tell why)." >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
echo "Vornula ja Vornula 2 selaimessa: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$top/build/web/site" "$port"
