#!/usr/bin/env bash
# Runs ESLint, with the rules of eslint.config.mjs, over the page's scripts
# and the browser tests; passes when it finds nothing. ESLint is installed
# with the browser tests' node modules, as tests/web/package-lock.json
# pins them. Exits 77 with the reason where node or ESLint is missing.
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

files=(web/*.js tests/web/*.mjs)
if ! NODE_PATH="$npm_dir/node_modules" node "$npm_dir/node_modules/eslint/bin/eslint.js" --max-warnings 0 "${files[@]}"; then
  echo "ESLint found the above in the ${#files[@]} scripts."
  exit 1
fi
echo "ESLint found nothing in ${#files[@]} scripts."
