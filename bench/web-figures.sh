#!/usr/bin/env bash
# The web page's figures, printed as one table (asserted nowhere): what each
# game's page transfers compressed, navigation (and the single file opened
# from the disk) to the first drawn frame, key to its change drawn and to
# the first frame that shows it over a whole game, the CPU of a 30 s wait
# for a key, and memory. Needs emscripten, Debian's chromium and npm;
# builds the web site and the test data tool (in build/test, or
# WEB_FIGURES_TREE).
#
#   bench/web-figures.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${WEB_FIGURES_TREE:-$root/build/test}
cmake -S "$root" -B "$tree" >/dev/null
cmake --build "$tree" -j"$(nproc | awk '{print ($1 < 8) ? $1 : 8}')" --target web-test-data >/dev/null
"$root/web/build.sh" >/dev/null
# puppeteer-core as pinned by the lock file; it never downloads a browser.
npm_dir=$("$root/tests/web/install-puppeteer.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tree/tests/web/web-test-data" keys 1 whole > "$work/keys1"
"$tree/tests/web/web-test-data" keys 2 whole > "$work/keys2"

echo "Vornula in the browser, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: $(nproc) processors, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(chromium --version 2>/dev/null)"
echo
VORNULA_SITE="$root/build/web/site" VORNULA_SINGLE="$root/build/web/single" VORNULA_NPM="$npm_dir" \
  VORNULA_CHROMIUM=$(command -v chromium) VORNULA_WORK="$work" node "$root/bench/web_figures.mjs"
