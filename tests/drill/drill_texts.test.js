// drill_texts.js under Node's test runner: every text the scripts name is
// there, each a string, and every text there is one the scripts show. The
// program writes the file from its table of interface texts; the build
// writes the English one for the tests (TANGOCHO_DRILL_TEXTS names it,
// else the dev build's is taken).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('node:test');

const kRoot = path.join(__dirname, '..', '..');
const kAssets = path.join(kRoot, 'src', 'pages', 'assets');
const texts = require(process.env.TANGOCHO_DRILL_TEXTS ??
                      path.join(kRoot, 'build', 'dev', 'tests', 'interface_texts', 'drill_texts.js'));

// The names the scripts look texts up by: texts.name, and any text
// picked by a name in quotes ('stateNew' ...). The drill's scripts, the
// sheets' and sharing's read the same texts.
function namesUsed() {
  const names = new Set();
  for (const file of fs.readdirSync(kAssets).filter((name) => /^(drill_.*|sheets|share)\.js$/.test(name))) {
    const source = fs.readFileSync(path.join(kAssets, file), 'utf8');
    for (const [, name] of source.matchAll(/\btexts\.(\w+)/g)) names.add(name);
    for (const [, name] of source.matchAll(/'(state[A-Z]\w*)'/g)) names.add(name);
  }
  return names;
}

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
});
