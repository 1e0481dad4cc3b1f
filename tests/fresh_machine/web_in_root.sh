#!/bin/sh
# Run inside the fresh root, in the clone: ./play web, as a new user would,
# and then the page and both games' files fetched from the address it
# prints. Exit 0 when all were served, 1 with what went wrong.
#
#   web_in_root.sh PORT
port=$1
out=/tmp/play-web.out err=/tmp/play-web.err
./play web "$port" >"$out" 2>"$err" &
server=$!
# The first build installs emscripten and compiles both games: minutes.
waited=0
until grep -q "http://127.0.0.1:$port/" "$out"; do
  if ! kill -0 "$server" 2>/dev/null || [ $waited -ge 900 ]; then
    echo "./play web printed no address (after $waited s):"; cat "$err"
    exit 1
  fi
  sleep 1; waited=$((waited + 1))
done
python3 - "$port" <<'PY'
import sys, time, urllib.request
base = f"http://127.0.0.1:{sys.argv[1]}/"
wanted = [("", b"Vornula ja Vornula 2"), ("vornula1.html", b"<canvas"), ("vornula2.html", b"<canvas"),
          ("vornula1.wasm", b"\0asm"), ("vornula2.wasm", b"\0asm"), ("tiedostona/vornula2.html", b"<canvas")]
for name, mark in wanted:
    for attempt in range(20):  # the server may still be starting
        try:
            body = urllib.request.urlopen(base + name, timeout=10).read()
            break
        except OSError:
            time.sleep(0.5)
    else:
        sys.exit(f"{base + name} was not served")
    if mark not in body:
        sys.exit(f"{base + name} does not hold {mark!r}")
PY
status=$?
kill "$server" 2>/dev/null
exit $status
