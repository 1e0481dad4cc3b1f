// ESLint's rules for the page's scripts (web/*.js) and the node modules
// that drive it (the browser tests, the page's figures), as
// tests/lint/check_eslint.sh runs it over the tree.
// ESLint and its packages are installed with the browser tests' own, in
// the build tree (tests/web/install-puppeteer.sh), and found there by
// NODE_PATH, which node's require follows.
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const js = require('@eslint/js');
const globals = require('globals');

// What emscripten's script gives the page's scripts, which it is written
// after: the module, the program's memory and the calls it exports.
const emscripten = {
  Module: 'readonly', HEAPU8: 'readonly', HEAP32: 'readonly',
  _malloc: 'readonly', _free: 'readonly', _web_key_code: 'readonly', _web_save_is_valid: 'readonly',
  UTF8ToString: 'readonly',
};
// The page's sides, each made by a script of its own that page.js comes
// after, in the one scope the scripts share: web/page_live_region.js
// makes pageLiveRegion.
const sides = Object.fromEntries(fs.readdirSync(new URL('web', import.meta.url))
  .filter((file) => /^page_\w+\.js$/.test(file))
  .map((file) => [file.slice(0, -3).replace(/_(\w)/g, (_, letter) => letter.toUpperCase()), 'readonly']));

export default [
  { ignores: ['build/**'] },
  js.configs.recommended,
  {
    files: ['web/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { ...globals.browser, ...emscripten },
    },
    rules: {
      // A script's own top-level names are the next script's.
      'no-unused-vars': ['error', { vars: 'local', caughtErrors: 'none' }],
      'no-restricted-syntax': ['error', {
        // emscripten's optimizer takes such a declaration for one of an
        // unused name and drops it from the program's script.
        selector: 'VariableDeclarator[id.type=/Pattern$/][init.type=/^(Identifier|ObjectExpression|ArrayExpression|Literal)$/]',
        message: 'Destructure a property or a call (page.shared), not a plain name: emscripten drops this declaration.',
      }],
    },
  },
  {
    files: ['web/page.js'],
    languageOptions: { globals: sides },
  },
  {
    files: ['web/service_worker.js'],
    languageOptions: { globals: globals.serviceworker },
  },
  {
    // The tests and the figures drive the browser: what they evaluate in
    // the page sees the page's globals.
    files: ['*.mjs', 'tests/web/*.mjs', 'bench/*.mjs'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser, vornula: 'readonly', Module: 'readonly', HEAPU8: 'readonly' },
    },
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
];
