// drill_modes.js under Node's test runner: what a chosen drill takes from
// the list's entries and the seed its choices are drawn by. The browser
// tests (tests/browser/drill_modes.test.js) drive the modes through the
// pages.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const assets = path.join(__dirname, '..', '..', 'src', 'pages', 'assets');
const modes = require(path.join(assets, 'drill_modes.js'));
const answers = require(path.join(assets, 'drill_answers.js'));

describe('the choices of a chosen drill', () => {
  it('reads the entries sheet_words.js holds, numbered as the pages are', () => {
    assert.deepEqual(modes.entriesOf([['001', 'book', 'ほん', '名詞'], ['-05', 'a', 'b', '']]), [
      { number: 1, word: 'book', label: '名詞', answer: 'ほん' },
      { number: -5, word: 'a', label: '', answer: 'b' },
    ]);
  });

  it('draws the same four on a reload, and others for another entry or drill', () => {
    const entries = modes.entriesOf(Array.from({ length: 40 }, (_, i) =>
      [String(i + 1).padStart(3, '0'), `word ${i + 1}`, `answer ${i + 1}`, '']));
    const drawn = (id, number) =>
      answers.pickChoices(entries, entries[number - 1], 'wa', modes.choiceSeed(id, number)).choices;
    assert.deepEqual(drawn('k3f9a', 7), drawn('k3f9a', 7));
    assert.notDeepEqual(drawn('k3f9a', 7).filter((text) => text !== 'answer 7'),
                        drawn('k3f9a', 8).filter((text) => text !== 'answer 8'));
    assert.notDeepEqual(drawn('k3f9a', 7), drawn('zz1', 7));
    // Seeds stay 32-bit integers for any number an entry may have.
    for (const number of [0, 1, -2147483648, 2147483647]) {
      assert.ok(Number.isInteger(modes.choiceSeed('zzzzzzzz', number)));
      assert.equal(modes.choiceSeed('zzzzzzzz', number) | 0, modes.choiceSeed('zzzzzzzz', number));
    }
  });
});
