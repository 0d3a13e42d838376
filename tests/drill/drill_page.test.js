// drill_page.js under Node's test runner: what the scripts read of the
// attributes the program writes, and the texts they fill in.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const page = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets', 'drill_page.js'));

describe('the attributes of a row or a word page', () => {
  it('reads the number, word, label, answer, key and language, and nothing without a number', () => {
    const word = ['word'];
    const label = ['word', 'label'];
    const answer = ['word', 'label', 'answer'];
    for (const [dataset, entry] of [
      // A row carries its answer for the filter, whatever the key.
      [{ number: '001', word: 'apple', label: '名詞', answer: 'りんご' },
       { numberText: '001', number: 1, word: 'apple', label: '名詞', answer: 'りんご', keyFields: word,
         wordLang: '' }],
      [{ page: 'word', title: 'words', number: '-05', word: 'a\u3000b', wordLang: 'en' },
       { numberText: '-05', number: -5, word: 'a\u3000b', label: '', answer: '', keyFields: word,
         wordLang: 'en' }],
      [{ number: '2147483647' },
       { numberText: '2147483647', number: 2147483647, word: '', label: '', answer: '',
         keyFields: word, wordLang: '' }],
      [{ number: '003', word: 'bank', label: 'n', key: 'word label' },
       { numberText: '003', number: 3, word: 'bank', label: 'n', answer: '', keyFields: label,
         wordLang: '' }],
      [{ number: '004', word: 'bank', label: 'n', key: 'word label answer', answer: '土手' },
       { numberText: '004', number: 4, word: 'bank', label: 'n', answer: '土手', keyFields: answer,
         wordLang: '' }],
      // A key the program does not write is the word alone.
      [{ number: '005', word: 'bank', key: 'word answer', answer: 'x' },
       { numberText: '005', number: 5, word: 'bank', label: '', answer: 'x', keyFields: word,
         wordLang: '' }],
      [{ word: 'apple' }, null],
      [{ number: '' }, null],
      [{ number: '1e3' }, null],
      [{ number: ' 7' }, null],
      [{ number: '1'.repeat(400) }, null],
    ]) {
      assert.deepEqual(page.readEntry({ dataset }), entry, JSON.stringify(dataset));
    }
  });
});

describe('texts with numbers in them', () => {
  it('fills in the names given and leaves the others', () => {
    assert.equal(page.fill('Review missed ({count})', { count: 4 }), 'Review missed (4)');
    assert.equal(page.fill('{place} / {total}', { place: 1, total: 20 }), '1 / 20');
    assert.equal(page.fill('{a} {toString} {b}', { a: 0 }), '0 {toString} {b}');
  });
});

describe('scripts added at run time', () => {
  // A document.head that keeps what is appended; each script loads, or
  // fails, when the test says.
  function fakeHead(t) {
    const appended = [];
    globalThis.document = {
      createElement: (tagName) => ({ tagName, append() {} }),
      head: { append: (script) => appended.push(script) },
    };
    t.after(() => delete globalThis.document);
    return appended;
  }
  // 'pending', 'resolved' or 'rejected', once the promises due have run.
  async function stateOf(promise) {
    let state = 'pending';
    promise.then(() => (state = 'resolved'), () => (state = 'rejected'));
    await new Promise(setImmediate);
    return state;
  }

  it('adds each in order, not async, and resolves once every one has loaded', async (t) => {
    const appended = fakeHead(t);
    const loaded = page.loadScripts(['a_texts.js', 'a.js', 'b.js']);
    assert.deepEqual(appended.map(({ tagName, src, async }) => [tagName, src, async]),
                     [['script', 'a_texts.js', false], ['script', 'a.js', false], ['script', 'b.js', false]]);
    appended[0].onload();
    appended[1].onload();
    assert.equal(await stateOf(loaded), 'pending');
    appended[2].onload();
    assert.equal(await stateOf(loaded), 'resolved');
  });

  it('rejects where one does not load, whichever it is', async (t) => {
    for (const failing of [0, 1]) {
      const appended = fakeHead(t);
      const loaded = page.loadScripts(['a.js', 'b.js']);
      appended.forEach((script, at) => (at === failing ? script.onerror() : script.onload()));
      assert.equal(await stateOf(loaded), 'rejected', `script ${failing} failing`);
    }
  });
});
