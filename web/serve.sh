#!/usr/bin/env bash
# Builds both games for the browser and serves them on this machine only:
#   web/serve.sh [PORT]   (8080 unless told)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
"$top/web/build.sh" >/dev/null
if ! command -v python3 >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq python3 >/dev/null
fi
echo "Vornula ja Vornula 2 selaimessa: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$top/build/web/site" "$port"
