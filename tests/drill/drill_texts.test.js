// drill_texts.js under Node's test runner: every text the scripts name is
// there, each a string, and every text there is one the scripts show.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('node:test');

const kAssets = path.join(__dirname, '..', '..', 'src', 'pages', 'assets');
const texts = require(path.join(kAssets, 'drill_texts.js'));

// The names the scripts look texts up by: texts.name, and the state
// texts the index picks by a row's state ('stateNew' ...).
function namesUsed() {
  const names = new Set();
  for (const file of fs.readdirSync(kAssets).filter((name) => /^drill_.*\.js$/.test(name))) {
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
