#!/usr/bin/env bash
# Builds both games for the browser when needed and serves them on this
# machine only, until Ctrl-C (./play web runs it):
#   web/serve.sh [PORT] [--language=fi|en]
# PORT is 8080 unless told; what it says follows the language, Finnish
# unless told. "Building…" shows only when something is built; an
# up-to-date build says nothing. The server (web/serve.py) logs its
# requests in build/web/requests.log, not the terminal; the terminal shows
# the address and how to stop it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: ./play web [PORT] [--language=en]   (PORT from 1 to 65535)"
# The options in any order: the language, and a port.
port=8080 ports=0 language="fi"
for argument; do
  case "$argument" in
    --language=fi|--language=en) language=${argument#--language=} ;;
    *) port=$argument ports=$((ports + 1)) ;;
  esac
done
# A port is a number from 1 to 65535, checked before anything is built.
# Five digits at most, so that the shell's arithmetic cannot overflow.
port_ok=""
case "$port" in
  ''|*[!0-9]*) ;;
  *) [ ${#port} -le 5 ] && ((10#$port >= 1 && 10#$port <= 65535)) && port_ok=1 ;;
esac
if [ -z "$port_ok" ] || [ "$ports" -gt 1 ]; then
  echo "$usage" >&2
  exit 2
fi
port=$((10#$port))
if [ "$language" = en ]; then
  announce="Building both games for the browser…"
  failed="./play web: building the games for the browser failed (the messages above tell why)."
else
  announce="Käännetään molemmat pelit selaimelle…"
  failed="./play web: pelien kääntäminen selaimelle epäonnistui (syy on yllä olevissa viesteissä)."
fi
out="$top/build/web"
mkdir -p "$out"

# The build's output is kept whole and shown only when it fails; what it
# says on standard error (the packages it installs) shows at once. The
# line that says it builds comes before a first build (its configuring is
# silent and long) or once the build compiles or links something.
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
  echo "$failed" >&2
  exit 1
fi

exec python3 "$top/web/serve.py" --language="$language" "$out/site" "$port" "$out/requests.log"
