// drill_texts.js under Node's test runner: every text the scripts name is
// there, each a string, and every text there is one the scripts show; and
// each page's texts file holds the texts of the scripts that page runs,
// and no others. The program writes the files from its table of interface
// texts; the build writes the English ones for the tests
// (TANGOCHO_DRILL_TEXTS names drill_texts.js, the others beside it, else
// the dev build's are taken).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('node:test');

const kRoot = path.join(__dirname, '..', '..');
const kAssets = path.join(kRoot, 'src', 'pages', 'assets');
const kTextsPath = process.env.TANGOCHO_DRILL_TEXTS ??
  path.join(kRoot, 'build', 'dev', 'tests', 'interface_texts', 'drill_texts.js');
const texts = require(kTextsPath);
const textsOf = (name) => require(path.join(path.dirname(kTextsPath), name));

// The names the scripts of `files` (every drill script, the sheets' and
// sharing's unless given) look texts up by: texts.name, and any text
// picked by a name in quotes ('stateNew' ...).
function namesUsed(files = fs.readdirSync(kAssets).filter((name) => /^(drill_.*|sheets|share)\.js$/.test(name))) {
  const names = new Set();
  for (const file of files) {
    const source = fs.readFileSync(path.join(kAssets, file), 'utf8');
    for (const [, name] of source.matchAll(/\btexts\.(\w+)/g)) names.add(name);
    for (const [, name] of source.matchAll(/'(state[A-Z]\w*)'/g)) names.add(name);
  }
  return names;
}

// Each page with its texts files and the scripts it runs: the index, the
// index served (share.js) and once Save, Load or Reset is pressed, a word
// page, and a word page in another direction or mode.
const kPages = [
  ['the index', ['index_texts.js'], ['drill_page.js', 'drill_index.js']],
  ['the index served, with progress files', ['index_texts.js', 'progress_texts.js', 'share_texts.js'],
   ['drill_page.js', 'drill_index.js', 'drill_progress.js', 'share.js']],
  ['a word page', ['word_texts.js'], ['drill_page.js', 'drill_word.js']],
  ['a word page in another mode', ['word_texts.js', 'mode_texts.js'],
   ['drill_page.js', 'drill_word.js', 'drill_answers.js', 'drill_modes.js']],
];

describe('the interface texts', () => {
  it('hold every text the scripts show, and no other', () => {
    const used = namesUsed();
    assert.ok(used.size > 10, [...used].join(' '));
    for (const name of used) {
      assert.equal(typeof texts[name], 'string', name);
      assert.notEqual(texts[name], '', name);
    }
    assert.deepEqual(Object.keys(texts).filter((name) => !used.has(name)), []);
  });

  it('give each page the texts of its own scripts, each once, and no others', () => {
    for (const [page, files, scripts] of kPages) {
      const held = files.flatMap((file) => Object.keys(textsOf(file)));
      assert.deepEqual(held.sort(), [...namesUsed(scripts)].sort(), page);
      for (const file of files) {
        for (const [name, text] of Object.entries(textsOf(file))) assert.equal(text, texts[name], `${file} ${name}`);
      }
    }
  });
});
