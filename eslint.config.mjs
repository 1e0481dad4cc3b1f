// ESLint's rules for the page's scripts (web/*.js) and the browser tests'
// node modules (tests/web/*.mjs), as tests/lint/check_eslint.sh runs it.
// ESLint and its packages are installed with the browser tests' own, in
// the build tree (tests/web/install-puppeteer.sh), and found there by
// NODE_PATH, which node's require follows.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const js = require('@eslint/js');
const globals = require('globals');

// What emscripten's script gives the page's scripts, which it is written
// after: the module, the program's memory and the calls it exports.
const emscripten = {
  Module: 'readonly', HEAPU8: 'readonly', HEAP32: 'readonly',
  _malloc: 'readonly', _free: 'readonly', _web_key_code: 'readonly', _web_save_is_valid: 'readonly',
};
// The page's sides, each made by a script of its own that page.js comes
// after, in the one scope the scripts share.
const sides = Object.fromEntries(['pageShared', 'pageLanguage', 'pageKeys', 'pageTouch', 'pageCanvas',
  'pageLiveRegion', 'pageViews', 'pageSound', 'pageSession', 'pageFiles', 'pageSaveFile', 'pageControls',
  'pageOffline'].map((name) => [name, 'readonly']));

export default [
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
    // The tests drive the browser: what they evaluate in the page sees
    // the page's globals.
    files: ['tests/web/*.mjs'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser, vornula: 'readonly', Module: 'readonly' },
    },
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
];
