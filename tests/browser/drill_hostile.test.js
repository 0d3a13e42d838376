// What the drill's scripts read, written to break them, in Chromium:
// values in storage of any shape, and pages whose fields' mark-up swallows
// the rest of the page. Every page must load with no error from the
// scripts, and the drill must go on. (Fragments written to hang them are
// drill_hang.test.js's.)
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('./side_by_side.js');
const {
  kExample, useDrillBrowser, writeList, makeSite, openPage, loads, readIndex, buttonOf, withState,
  siteKeyOf, earlierSiteKeyOf,
} = require('./drill_site.js');

useDrillBrowser();

// The file's tests run side by side, each on a page of its own.
describe('hostile storage and fields', () => {
  describe('values in storage of any shape', () => {
    // A test for each value, on a page of its own, so that they run side by side.
    for (const value of ['5', '"str"', '[1,2]', 'null', '{', '{"w":{"apple":5,"book":"x"},"k":"x"}',
                         '{"w":[1],"c":{"n":"x","h":5}}']) {
      it(`read as no marks, kept aside when the learner marks again: ${value}`, async () => {
        const site = makeSite(writeList(kExample.slice(0, 3)));
        const { page, context, errors } = await openPage();
        await page.goto(site.url());
        const siteKey = await siteKeyOf(page);
        await page.evaluate(([key, text]) => localStorage.setItem(key, text), [siteKey, value]);
        // The scripts before kept marks under the title too: one of any
        // shape there is left as it is.
        const earlierKey = await earlierSiteKeyOf(page);
        await page.evaluate(([key, text]) => localStorage.setItem(key, text), [earlierKey, value]);
        await page.reload();
        assert.deepEqual(withState((await readIndex(page)).states, 'new'),
                         ['apple', 'book', 'run'], value);

        await page.goto(site.url('word-001.html'));
        await page.keyboard.press(' ');
        await loads(page, () => page.getByRole('button', { name: 'Knew it' }).click());
        await page.goto(site.url());
        const index = await readIndex(page);
        assert.deepEqual(withState(index.states, 'knew it'), ['apple'], value);
        assert.equal(buttonOf(index, 'Review missed'), 'Review missed (0)', value);
        assert.equal(buttonOf(index, 'Today'), 'Today (2)', value);
        assert.equal(buttonOf(index, 'Continue'), undefined, value);
        const kept = await page.evaluate((keys) => keys.map((key) => localStorage.getItem(key)),
                                         [siteKey, `${siteKey} set aside`, earlierKey]);
        if (value.startsWith('{"w":{')) {
          // A site's object keeps the records it held but the word marked.
          assert.equal(JSON.parse(kept[0]).w.book, 'x');
          assert.equal(kept[1], null);
        } else if (value.startsWith('{"')) {
          assert.equal(kept[1], null, value);
        } else {
          assert.equal(kept[1], value, 'the value is set aside, not lost');
        }
        assert.equal(kept[2], value, value);
        assert.deepEqual(errors, [], value);
        await context.close();
      });
    }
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
        // The index's own letters start drills: only the others there.
        const keys = file === 'index.html' ? ['x', ' ', 'o', '?', 'Escape'] : ['x', ' ', 'o', 's', '?'];
        for (const key of keys) await page.keyboard.press(key);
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
});
