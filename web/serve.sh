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
"$top/web/build.sh" >/dev/null
echo "Vornula ja Vornula 2 selaimessa: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$top/build/web/site" "$port"
