// Fragments written to hang or break the drill's scripts, in Chromium:
// numbers no entry can have (past 2^53 a number's n++ stops changing it;
// past 2^1024 it is Infinity) and runs of marks of billions of characters
// once kept a page loading for good while its memory grew past a
// gigabyte, or broke it. Every page must load within kLoadBound with no
// error, the drill whole or none at all. The bound is a hang check, not a
// measure of speed; CTest runs this file alone, lest other tests' load
// stretch a page's load towards it.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const {
  kExample, useDrillBrowser, writeList, makeSite, openPage, watchErrors, readCard, readIndex,
  buttonOf, withState,
} = require('./drill_site.js');

useDrillBrowser();

const kLoadBound = 2000;  // ms

// 6,000 runs of 99,999 marks each: billions of characters, spelt out.
const kHugeRuns = 'o99999x99999'.repeat(3000);

describe('fragments written to hang or break the pages', () => {
  it('load every page at once, the drill whole or none at all', async (t) => {
    const site = makeSite(writeList(kExample.slice(0, 5)));
    const { context, errors } = await openPage();
    // [page, fragment, the place a word page shows, or the index's line]
    const cases = [
      ['word-001.html', '#o=1,9007199254740993&s=a', ''],
      ['word-001.html', `#o=1${'0'.repeat(400)}`, ''],
      ['index.html', '#o=1,9007199254740993&s=a&end=1', ''],
      ['word-001.html', '#o=-2147483648-2147483647&s=a', ''],
      ['word-001.html', `#o=1-99999&s=a&m=${kHugeRuns}`, '1 / 99999'],
      ['index.html', `#o=1-99999&s=a&m=${kHugeRuns}&end=1`,
       'Drill done: 99999 knew it, 0 missed, of 99999.'],
      ['index.html', `#o=1-99999&s=a&m=${kHugeRuns}&stop=${'9'.repeat(400)}`, ''],
      ['index.html', `#o=1-99999&s=a&m=${kHugeRuns}&stop=99999`,
       'Drill stopped: 99999 seen, 99999 knew it, 0 missed, 0 left.'],
    ];
    for (const [file, hash, shown] of cases) {
      const at = `${file}${hash.slice(0, 40)}`;
      const page = await context.newPage();
      watchErrors(page, errors);
      await page.goto(site.url(file) + hash, { timeout: kLoadBound });
      if (file === 'index.html') {
        const index = await readIndex(page);
        assert.equal(index.done, shown, at);
        assert.match(buttonOf(index, 'Review missed'), /^Review missed \(\d\)$/, at);
        if (shown) assert.equal(withState(index.states, 'knew it').length, 5, at);
      } else {
        const card = await readCard(page);
        assert.equal(card.place, shown, at);
        await page.keyboard.press(' ');
        assert.deepEqual((await readCard(page)).marks, ['Missed', 'Knew it'], at);
      }
      t.diagnostic(`${at}...: loaded within ${kLoadBound} ms`);
      await page.close();
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
});
