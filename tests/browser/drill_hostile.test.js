// What the drill's scripts read, written to break them, in Chromium:
// values in storage of any shape, and pages whose fields' mark-up swallows
// the rest of the page. Every page must load with no error from the
// scripts, and the drill must go on. (Fragments written to hang them are
// drill_hang.test.js's.)
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const {
  kExample, useDrillBrowser, writeList, makeSite, openPage, loads, readIndex, withState,
} = require('./drill_site.js');

useDrillBrowser();

// The site's storage key, as the pages make it.
const siteKeyOf = (page) => page.evaluate(
  () => `tangocho ${location.href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '')} ${document.title}`);

describe('values in storage of any shape', () => {
  it('read as no marks, kept aside when the learner marks again', async () => {
    const site = makeSite(writeList(kExample.slice(0, 3)));
    for (const value of ['5', '"str"', '[1,2]', 'null', '{', '{"001 apple":5,"002 book":"x"}']) {
      const { page, context, errors } = await openPage();
      await page.goto(site.url());
      const siteKey = await siteKeyOf(page);
      await page.evaluate(([key, text]) => localStorage.setItem(key, text), [siteKey, value]);
      await page.reload();
      assert.deepEqual(withState((await readIndex(page)).states, 'new'),
                       ['apple', 'book', 'run'], value);

      await page.goto(site.url('word-001.html'));
      await page.keyboard.press(' ');
      await loads(page, () => page.getByRole('button', { name: 'Knew it' }).click());
      await page.goto(site.url());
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
      await page.goto(site.url(file));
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
