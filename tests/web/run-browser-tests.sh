#!/usr/bin/env bash
# Builds both games for the browser and plays them in headless Chromium:
#   run-browser-tests.sh WEB-TEST-DATA VORNULA1 VORNULA2 VORNULA-SCREENSHOT
# The native programs give the transcripts, the save and the pictures the
# page is compared with. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
data_tool=$(realpath "$1") vornula1=$(realpath "$2") vornula2=$(realpath "$3") screenshot=$(realpath "$4")

skip() { echo "SKIPPED: $*"; exit 77; }
command -v emcc >/dev/null || skip "emscripten is not installed (apt-get install emscripten)"
chromium=${VORNULA_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "Debian's chromium is not installed (apt-get install chromium)"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  skip "node and npm are not installed"
fi

"$top/web/build.sh" >/dev/null

# puppeteer-core as pinned by the lock file; it never downloads a browser.
npm_dir=$("$top/tests/web/install-puppeteer.sh")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The native transcripts of the same keys; running out of keys ends a
# program with exit 100, after its last screen.
play_native() {  # PROGRAM EPISODE PART DIR [OPTION]
  mkdir -p "$4"
  "$data_tool" keys "$2" "$3" > "$4/keys"
  (cd "$4" && "$1" ${5:+"$5"} < keys > transcript 2>/dev/null) || true
}
play_native "$vornula1" 1 whole "$work/1-whole"
play_native "$vornula1" 1 whole "$work/1-whole-en" --language=en
play_native "$vornula2" 2 whole "$work/2-whole"
play_native "$vornula2" 2 first "$work/2-saved"
cp "$work/2-saved/vornula2.sav" "$work/native.sav"
mkdir -p "$work/2-loaded" && cp "$work/native.sav" "$work/2-loaded/vornula2.sav"
play_native "$vornula2" 2 second "$work/2-loaded"
"$data_tool" tones 1 > "$work/1-tones"
"$data_tool" tones 2 > "$work/2-tones"

export VORNULA_SITE="$top/build/web/site" VORNULA_SINGLE="$top/build/web/single"
export VORNULA_WORK="$work" VORNULA_CHROMIUM="$chromium" VORNULA_NPM="$npm_dir"
export VORNULA_SCREENSHOT="$screenshot" VORNULA1="$vornula1"
VORNULA_FIREFOX=${VORNULA_FIREFOX:-$(command -v firefox-esr || true)} node --test --test-concurrency=1 ${VORNULA_BROWSER_TESTS:+--test-name-pattern="$VORNULA_BROWSER_TESTS"} "$here/browser_test.mjs" "$here/player_test.mjs"
