// The keys the drill keeps marks under, in Chromium: a word page and its
// row on the index must find the same record for words whose blanks are
// not ASCII's (U+3000, the no-break space, runs of several kinds, blanks
// around the text), and the records earlier word pages saved under keys
// of their own must come over to the word's key.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const {
  kLaptop, useDrillBrowser, writeList, makeSite, openPage, loads, readIndex,
} = require('./drill_site.js');

useDrillBrowser();

// Words as a slash list holds them; the list's fields are trimmed of
// ASCII blanks only, so the others stay in the word.
const kWords = [
  'a\u3000b',                  // an ideographic space
  'c\u00a0d',                  // a no-break space
  'e\t \u2003\u3000\u00a0 f',  // a run of blanks of five kinds
  '\u3000\u00a0g\u3000',       // text with blanks all around it
  'plain',
];
const kEntries = kWords.map((word, i) => [String(i + 1), word, `answer ${i + 1}`, 'n']);
// The words as the index shows them: ASCII blanks made one.
const kShown = kWords.map((word) => word.replace(/[\t ]+/g, ' '));

// Noon in Tokyo on a day counted from the test's first.
const midday = (day) => new Date(Date.UTC(2025, 2, 10 + day, 3));

// The site's storage key, and the key a word page of the script before
// this one saved a word's record under: its word with every run of white
// space (\s, which holds U+3000 and U+00A0) one blank, trimmed.
const siteKeyOf = (page) => page.evaluate(
  () => `tangocho ${location.href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '')} ${document.title}`);
const earlierKey = (number, word) => `${number} ${word.replace(/\s+/g, ' ').trim()}`;

describe('keys of words with blanks other than ASCII', () => {
  it('show each word marked on its own page as marked on the index, and due in time', async () => {
    const site = makeSite(writeList(kEntries));
    const { page, context, errors } = await openPage({ ...kLaptop, timezoneId: 'Asia/Tokyo' });
    await page.clock.setFixedTime(midday(0));
    for (let i = 0; i < kWords.length; i++) {
      await page.goto(site.url(`word-00${i + 1}.html`));
      await page.keyboard.press(' ');
      await loads(page, () => page.getByRole('button', { name: 'Knew it' }).click());
    }
    await page.goto(site.url());
    let index = await readIndex(page);
    assert.deepEqual(Object.keys(index.states), kShown);
    assert.deepEqual(Object.values(index.states), kWords.map(() => 'knew it'));
    // A new word known goes to box 2: due two days on, every one of them.
    await page.clock.setFixedTime(midday(2));
    await page.reload();
    index = await readIndex(page);
    assert.equal(index.buttons[3], `Due today (${kWords.length})`);
    assert.deepEqual(Object.values(index.states), kWords.map(() => 'due'));
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('carry over the records earlier word pages saved, and move them once marked again', async (t) => {
    const site = makeSite(writeList(kEntries));
    const { page, context, errors } = await openPage({ ...kLaptop, timezoneId: 'Asia/Tokyo' });
    await page.clock.setFixedTime(midday(0));
    await page.goto(site.url());
    const siteKey = await siteKeyOf(page);
    // Records as the script before this one saved them: box 2, marked
    // yesterday in drill "old", each under its word page's key.
    const earlier = Object.fromEntries(kEntries.map(([number, word]) => [
      earlierKey(`00${number}`, word), { b: 2, t: 20156, d: 'old', p: 0 }]));
    t.diagnostic(`earlier keys: ${JSON.stringify(Object.keys(earlier))}`);
    await page.evaluate(([key, value]) => localStorage.setItem(key, value),
                        [siteKey, JSON.stringify(earlier)]);
    await page.reload();
    const index = await readIndex(page);
    assert.deepEqual(Object.values(index.states), kWords.map(() => 'knew it'));

    // Marked again from its page, a word moves on from its carried record:
    // box 2 and knew it is box 3, under the word's own key.
    await page.goto(site.url('word-001.html'));
    await page.keyboard.press(' ');
    await loads(page, () => page.keyboard.press('o'));
    const stored = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), siteKey));
    assert.deepEqual(stored['001 a\u3000b'], { b: 3, t: 20157, p: { b: 2, t: 20156 } });
    assert.equal('001 a b' in stored, false, 'the earlier key is gone');
    assert.deepEqual(stored['005 plain'], earlier['005 plain']);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
