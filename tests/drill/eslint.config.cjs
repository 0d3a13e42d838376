// ESLint's recommended rules over the drill's scripts, classic scripts of
// the browser (module and require are Node's, for the tests), and over
// their tests.
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  js.configs.recommended,
  {
    languageOptions: {
      ecmaVersion: 'latest',
      sourceType: 'script',
      globals: { ...globals.browser, module: 'writable', require: 'readonly' },
    },
  },
  {
    // The service worker, which the program writes after a head of its
    // own that declares `offline`.
    files: ['src/pages/assets/offline.js'],
    languageOptions: {
      globals: { ...globals.serviceworker, offline: 'readonly' },
    },
  },
  {
    // The tests run in Node, and hand some functions to the page.
    files: ['tests/**/*.{js,cjs}'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
