#!/usr/bin/env bash
# Installs the browser tests' node modules (puppeteer-core, axe-core,
# ESLint) as tests/web/package-lock.json pins them into build/web/npm/
# (again only when the lock file changed), never with a browser of its
# own, and prints that folder. Shared by the browser tests, the web page's
# figures and the lint.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
npm_dir="$here/../../build/web/npm"
mkdir -p "$npm_dir"
npm_dir=$(cd "$npm_dir" && pwd)
if ! cmp -s "$here/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules/puppeteer-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
echo "$npm_dir"
