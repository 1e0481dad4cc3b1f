#!/usr/bin/env bash
# Builds both games for the browser when needed and serves them on this
# machine only, until Ctrl-C:
#   web/serve.sh [PORT]   (8080 unless told)
# "Building…" shows only when something is built; an up-to-date build says
# nothing. The server's requests go to build/web/requests.log, not the
# terminal; the terminal shows the address and how to stop it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
case "$port" in
  ''|*[!0-9]*) echo "usage: web/serve.sh [PORT]" >&2; exit 2 ;;
esac
out="$top/build/web"
mkdir -p "$out"

# The build's output is kept whole and shown only when it fails; what it
# says on standard error (the packages it installs) shows at once. The
# line that says it builds comes before a first build (its configuring is
# silent and long) or once the build compiles or links something.
announce="Building both games for the browser…"
announced=""
if [ ! -f "$out/wasm/.configured" ] || [ ! -x "$out/host/vornula-font-tool" ]; then
  echo "$announce" >&2
  announced=1
fi
log="$out/build.log"
show_building() {
  local line
  : >"$log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [ -z "$announced" ] && [[ $line == *"Building "* || $line == *"Linking "* ]]; then
      echo "$announce" >&2
      announced=1
    fi
  done
}
if ! "$top/web/build.sh" </dev/null | show_building; then
  cat "$log" >&2
  echo "./play web: building the games for the browser failed (the messages above tell why)." >&2
  exit 1
fi

exec python3 - "$out/site" "$port" "$out/requests.log" <<'PY'
import functools
import http.server
import os
import sys

site, port, log_path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
log = open(log_path, "a", buffering=1, encoding="utf-8")


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        log.write(f"{self.address_string()} [{self.log_date_time_string()}] {format % args}\n")


try:
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=site))
except OSError as e:
    sys.exit(f"./play web: cannot serve on port {port}: {e.strerror}")
print(f"Vornula ja Vornula 2 selaimessa: http://127.0.0.1:{port}/")
shown = os.path.relpath(log_path)
print(f"Ctrl-C stops the server (its requests are logged in {log_path if shown.startswith('..') else shown}).",
      flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    sys.exit(130)
PY
