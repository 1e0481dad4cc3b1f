#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The browser tests' set-up, run once before their cases (each a test of
# its own, side by side):
#   prepare-browser-tests.sh WORK WEB-TEST-DATA VORNULA1 VORNULA2
# builds both games for the browser, installs puppeteer-core and plays the
# native programs into WORK: the transcripts, the save and the tones the
# page is compared with. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
work=$1 data_tool=$(realpath "$2") vornula1=$(realpath "$3") vornula2=$(realpath "$4")
# shellcheck source=browser_tools.sh
. "$here/browser_tools.sh"

# A set-up that fails half-way leaves no work folder that looks whole.
rm -rf "$work"
mkdir -p "$work"
"$top/web/build.sh" >/dev/null

# puppeteer-core as pinned by the lock file; it never downloads a browser.
"$top/tests/web/install-puppeteer.sh" >"$work/npm-dir"

# The native transcripts of the same keys; running out of keys ends a
# program with exit 100, after its last screen. Each plays with a config
# folder of its own, so a language one remembers never reaches the next.
play_native() {  # PROGRAM EPISODE PART DIR [OPTION]
  mkdir -p "$4"
  "$data_tool" keys "$2" "$3" > "$4/keys"
  (cd "$4" && XDG_CONFIG_HOME="$4/config" "$1" ${5:+"$5"} < keys > transcript 2>/dev/null) || true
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
touch "$work/ready"
