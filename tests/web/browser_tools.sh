# shellcheck shell=bash
# What the browser tests need on this machine, for the scripts that source
# it: sets `chromium` to Debian's Chromium, or exits 77 (skipped) with the
# reason when a tool is missing, so the set-up and every case skip alike.
skip() { echo "SKIPPED: $*"; exit 77; }
command -v emcc >/dev/null || skip "emscripten is not installed (apt-get install emscripten)"
chromium=${VORNULA_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "Debian's chromium is not installed (apt-get install chromium)"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then skip "node and npm are not installed"; fi
