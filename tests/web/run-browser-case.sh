#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# One case of a browser test file, in headless Chromium, on what
# prepare-browser-tests.sh made in WORK:
#   run-browser-case.sh WORK FILE TITLE VORNULA1 VORNULA-SCREENSHOT
# Each case is a test of its own, so the cases run side by side. Exits 77
# (skipped) when a tool is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
work=$1 file=$2 title=$3 vornula1=$(realpath "$4") screenshot=$(realpath "$5")
# shellcheck source=browser_tools.sh
. "$here/browser_tools.sh"
[ -f "$work/ready" ] || { echo "the browser tests' set-up has not made $work"; exit 1; }

npm_dir=$(cat "$work/npm-dir")
export VORNULA_SITE="$top/build/web/site" VORNULA_SINGLE="$top/build/web/single"
export VORNULA_WORK="$work" VORNULA_CHROMIUM="$chromium" VORNULA_NPM="$npm_dir"
export VORNULA_SCREENSHOT="$screenshot" VORNULA1="$vornula1" VORNULA_BROWSER_CASE="$title"
# The case's own config folder, empty: the native game the cases compare
# with plays in Finnish whatever a player of this machine chose, and the
# browsers keep there what they keep.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
# node's own filter too, for a file that takes `test` from node:test itself:
# the title as a whole, its regular expression's characters escaped.
pattern="^$(printf '%s' "$title" | sed 's/[][\\.*^$?+(){}|/]/\\&/g')\$"
VORNULA_FIREFOX=${VORNULA_FIREFOX:-$(command -v firefox-esr || true)} \
  node --test --test-name-pattern="$pattern" "$here/$file"
