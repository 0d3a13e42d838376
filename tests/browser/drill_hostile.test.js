// What the drill's scripts read, written to hang or break them, in
// Chromium: fragments crafted by hand, values in storage of any shape,
// and pages whose fields' mark-up swallows the rest of the page. Every
// page must load within kLoadBound with no error, and the drill must go
// on. The bound is a hang check, not a measure of speed: such fragments
// once kept a page loading for good while its memory grew past a
// gigabyte. CTest runs this file alone, lest other tests' load stretch a
// page's load towards the bound.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const {
  kExample, useDrillBrowser, writeList, makeSite, openPage, watchErrors, loads, readCard,
  readIndex, withState,
} = require('./drill_site.js');

useDrillBrowser();

const kLoadBound = 2000;  // ms

// 6,000 runs of 99,999 marks each: billions of characters, spelt out.
const kHugeRuns = 'o99999x99999'.repeat(3000);

// The site's storage key, as the pages make it.
const siteKeyOf = (page) => page.evaluate(
  () => `tangocho ${location.href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '')} ${document.title}`);

describe('fragments written to hang or break the pages', () => {
  it('load every page at once, the drill whole or none at all', async (t) => {
    const site = makeSite(writeList(kExample.slice(0, 5)));
    const { context, errors } = await openPage();
    // [page, fragment, the place a word page shows, or the index's line]
    const cases = [
      // Past 2^53 a number's n++ stops changing it; past 2^1024 it is
      // Infinity: neither may be counted up to.
      ['word-001.html', '#o=1,9007199254740993&s=a', ''],
      ['word-001.html', `#o=1${'0'.repeat(400)}`, ''],
      ['index.html', '#o=1,9007199254740993&s=a&end=1', ''],
      ['word-001.html', '#o=-2147483648-2147483647&s=a', ''],
      ['word-001.html', `#o=1-99999&s=a&m=${kHugeRuns}`, '1 / 99999'],
      ['index.html', `#o=1-99999&s=a&m=${kHugeRuns}&end=1`,
       'Drill done: 99999 knew it, 0 missed, of 99999.'],
    ];
    for (const [file, hash, shown] of cases) {
      const at = `${file}${hash.slice(0, 40)}`;
      const page = await context.newPage();
      watchErrors(page, errors);
      await page.goto(site.url(file) + hash, { timeout: kLoadBound });
      if (file === 'index.html') {
        const index = await readIndex(page);
        assert.equal(index.done, shown, at);
        assert.match(index.buttons[2], /^Review missed \(\d\)$/, at);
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

describe('values in storage of any shape', () => {
  it('read as no marks, kept aside when the learner marks again', async () => {
    const site = makeSite(writeList(kExample.slice(0, 3)));
    for (const value of ['5', '"str"', '[1,2]', 'null', '{', '{"001 apple":5,"002 book":"x"}']) {
      const { page, context, errors } = await openPage();
      await page.goto(site.url(), { timeout: kLoadBound });
      const siteKey = await siteKeyOf(page);
      await page.evaluate(([key, text]) => localStorage.setItem(key, text), [siteKey, value]);
      await page.reload({ timeout: kLoadBound });
      assert.deepEqual(withState((await readIndex(page)).states, 'new'),
                       ['apple', 'book', 'run'], value);

      await page.goto(site.url('word-001.html'), { timeout: kLoadBound });
      await page.keyboard.press(' ');
      await loads(page, () => page.getByRole('button', { name: 'Knew it' }).click());
      await page.goto(site.url(), { timeout: kLoadBound });
      const index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'knew it'), ['apple'], value);
      assert.equal(index.buttons[2], 'Review missed (0)', value);
      const kept = await page.evaluate((key) => [localStorage.getItem(key),
                                                 localStorage.getItem(`${key} set aside`)],
                                       siteKey);
      if (value.startsWith('{"')) {
        // An object of marks keeps what it held but the word marked.
        assert.equal(JSON.parse(kept[0])['002 book'], 'x');
        assert.equal(kept[1], null);
      } else {
        assert.equal(kept[1], value, 'the value is set aside, not lost');
      }
      assert.deepEqual(errors, [], value);
      await context.close();
    }
  });
});

describe('pages whose fields swallow the rest of the page', () => {
  it('leave the scripts quiet, on every page of the site', async () => {
    // A slash field is mark-up: "<!--" makes the rest of its page a
    // comment, and "<script>" makes it a script (whose own syntax error is
    // the page's, not the drill's).
    const site = makeSite(writeList([['1', '<!--', 'a', 'n'], ['2', '<script>', 'b', 'n'],
                                     ['3', 'three', 'c', 'n']]));
    const { page, context, errors, pageErrors } = await openPage();
    for (const file of ['word-001.html', 'word-002.html', 'word-003.html', 'index.html',
                        'print.html', 'test.html']) {
      await page.goto(site.url(file), { timeout: kLoadBound });
      for (const key of ['x', ' ', 'o', 's', '?']) await page.keyboard.press(key);
      assert.match(page.url(), new RegExp(`/${file}$`), `${file}: no key went anywhere`);
    }
    const drills = pageErrors.filter((e) => /drill\w*\.js/.test(e.stack ?? ''));
    assert.deepEqual(drills.map((e) => e.stack), []);
    const others = errors.filter((error) => !/word-002\.html: Unexpected token/.test(error));
    assert.deepEqual(others, []);
    // The index shows each word as its text, tags left out, and its state.
    await page.goto(site.url());
    assert.deepEqual((await readIndex(page)).states, { '<!--': 'new', '': 'new', three: 'new' });
    await context.close();
  });
});
