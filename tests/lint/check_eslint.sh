#!/usr/bin/env bash
# Runs ESLint, with the rules of eslint.config.mjs, over the tree's scripts
# (the page's, the browser tests, the page's figures); passes when it
# finds nothing. ESLint is installed with the browser tests' node modules,
# as tests/web/package-lock.json pins them. Exits 77 with the reason where
# node or ESLint is missing.
#   tests/lint/check_eslint.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
if ! command -v node >/dev/null; then
  echo "SKIPPED: node is missing (apt-get install nodejs npm)"
  exit 77
fi
if ! npm_dir=$(tests/web/install-puppeteer.sh) || [ ! -f "$npm_dir/node_modules/eslint/bin/eslint.js" ]; then
  echo "SKIPPED: ESLint could not be installed (npm and the npm registry are needed)"
  exit 77
fi
# The config finds ESLint's packages by NODE_PATH.
eslint() { NODE_PATH="$npm_dir/node_modules" node "$npm_dir/node_modules/eslint/bin/eslint.js" "$@"; }

if ! eslint --max-warnings 0 .; then
  echo "ESLint ($(eslint --version)) found the above."
  exit 1
fi
echo "ESLint found nothing in the tree's scripts."
