// The keys the drill keeps marks under, in Chromium. A word page and its
// row on the index must find the same record, for words whose blanks are
// not ASCII's too; every mark must follow its word when the teacher
// re-makes the site with rows inserted (one repeating a word), with the
// title changed, or with the rows renumbered; and the records the scripts
// before these saved (a site under its folder and title, a word under its
// number and word, in Leitner boxes) must come over.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, it } = require('./side_by_side.js');
const {
  kLaptop, useDrillBrowser, writeList, makeSite, openPage, loads, readIndex, buttonOf, siteKeyOf,
  earlierSiteKeyOf, markInOrder,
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

// Noon in Tokyo on a day counted from the test's first, 2025-03-10, which
// is day 20157 of the scripts' count.
const midday = (day) => new Date(Date.UTC(2025, 2, 10 + day, 3));
const kFirstDay = 20157;
const kTokyo = { ...kLaptop, timezoneId: 'Asia/Tokyo' };

const readStored = (page, key) => page.evaluate((name) => localStorage.getItem(name), key);

// The file's tests run side by side, each on a page of its own.
describe('the keys marks are kept under', () => {
  describe('keys of words with blanks other than ASCII', () => {
    it('show each word marked on its own page as marked on the index, and due in time', async () => {
      const site = makeSite(writeList(kEntries));
      const { page, context, errors } = await openPage(kTokyo);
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
      // A new word known is due three days on, every one of them.
      await page.clock.setFixedTime(midday(3));
      await page.reload();
      index = await readIndex(page);
      assert.equal(buttonOf(index, 'Today'), `Today (${kWords.length})`);
      assert.deepEqual(Object.values(index.states), kWords.map(() => 'due'));
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('carry over the records earlier word pages saved, and move them on once marked again', async (t) => {
      const site = makeSite(writeList(kEntries));
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      await page.goto(site.url());
      const earlierSite = await earlierSiteKeyOf(page);
      // Records as the scripts before saved them from a word page: box 2,
      // marked yesterday in drill "old", under the word with every run of
      // white space (\s, which holds U+3000 and U+00A0) one blank, trimmed.
      const earlier = Object.fromEntries(kEntries.map(([number, word]) => [
        `00${number} ${word.replace(/\s+/g, ' ').trim()}`, { b: 2, t: kFirstDay - 1, d: 'old', p: 0 }]));
      t.diagnostic(`earlier keys: ${JSON.stringify(Object.keys(earlier))}`);
      await page.evaluate(([key, value]) => localStorage.setItem(key, value),
                          [earlierSite, JSON.stringify(earlier)]);
      await page.reload();
      const index = await readIndex(page);
      assert.deepEqual(Object.values(index.states), kWords.map(() => 'knew it'));
      assert.equal(await readStored(page, earlierSite), null, 'every record came over');

      // Marked again from its page, a word moves on from its carried record
      // (box 2: two days' stability) under its word key, in NFKC.
      await page.goto(site.url('word-001.html'));
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('o'));
      const stored = JSON.parse(await readStored(page, await siteKeyOf(page))).w;
      assert.deepEqual(Object.keys(stored), ['a b', 'c d', 'e     f', '  g ', 'plain']);
      const { s, ...rest } = stored['a b'];
      assert.ok(s > 2, `stability ${s}`);
      assert.deepEqual(rest, { d: rest.d, t: kFirstDay, f: kFirstDay - 1, n: 2, l: 'n' });
      assert.deepEqual(stored.plain, { s: 2, d: stored.plain.d, t: kFirstDay - 1, f: kFirstDay - 1, n: 1,
                                       l: 'n' });
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  // Forty entries, w1 to w40, numbered 1 to 40, each labelled 'n'.
  const kForty = Array.from({ length: 40 }, (_, i) => [String(i + 1), `w${i + 1}`, `a${i + 1}`, 'n']);
  const writeEntries = (file, entries) =>
    fs.writeFileSync(file, entries.map((e) => `${e.join('/')}\r\n`).join(''));

  // Each row's state on the index, as the style sheet writes it at the
  // row's end, by its word and label.
  const statesOf = (page) => page.evaluate(() => Object.fromEntries(Array.from(
    document.querySelectorAll('main li'),
    (li) => [`${li.dataset.word}/${li.dataset.label}`,
             JSON.parse(getComputedStyle(li.querySelector('a'), '::after').content)])));

  describe('marks that follow the word', () => {
    it('keep 40 of 40 when the site is re-made with rows inserted, a new title or new numbers', async (t) => {
      const list = writeList(kForty);
      const site = makeSite(list);
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      // Every word marked: every third missed.
      await markInOrder(page, site, kForty.map((_, i) => (i % 3 === 2 ? 'x' : 'o')));
      await page.goto(site.url());
      const before = await statesOf(page);
      assert.equal(Object.values(before).filter((state) => state === 'missed').length, 13);
      assert.equal(Object.values(before).filter((state) => state === 'knew it').length, 27);

      // [how, the list's entries, more of the command line]
      const inserted = [...kForty.slice(0, 10),
                        ['11', 'x1', 'b1', 'n'], ['12', 'x2', 'b2', 'n'], ['13', 'x3', 'b3', 'n'],
                        ['14', 'x4', 'b4', 'n'], ['15', 'w5', 'b5', 'v'],  // w5 a second time
                        ...kForty.slice(10).map(([n, ...rest]) => [String(Number(n) + 5), ...rest])];
      const renumbered = kForty.map(([n, ...rest]) => [String(500 - Number(n)), ...rest]).reverse();
      for (const [how, entries, options] of [
        ['5 rows inserted after row 10, one of them w5 again', inserted, []],
        ['the title changed', inserted, ['--title=Unit 1, new']],
        ['every row renumbered', renumbered, ['--title=Unit 1, new']],
      ]) {
        writeEntries(list, entries);
        makeSite(list, site.dir, ['--ui-lang=en', ...options]);
        await page.goto(site.url());
        const after = await statesOf(page);
        const kept = Object.keys(before).filter((key) => after[key] === before[key]);
        t.diagnostic(`${how}: ${kept.length} of 40 marks kept`);
        assert.equal(kept.length, 40, how);
        const added = Object.keys(after).filter((key) => !(key in before));
        assert.deepEqual(added.map((key) => after[key]), added.map(() => 'new'), how);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('come over from the format the scripts before kept, Leitner boxes and all', async () => {
      const site = makeSite(writeList(kForty.slice(0, 6)));
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      await page.goto(site.url());
      const earlierSite = await earlierSiteKeyOf(page);
      // As the scripts before saved them: box, day, drill, the place before.
      const day = kFirstDay;
      const earlier = {
        '001 w1': { b: 1, t: day - 2, d: 'k3f9a', p: { b: 2, t: day - 5 } },  // due on day
        '002 w2': { b: 1, t: day - 1, d: 'k3f9a', p: 0 },  // due tomorrow
        '003 w3': { b: 2, t: day - 3, d: 'k3f9a', p: 0 },  // due on day
        '004 w4': { b: 3, t: day - 2, p: 0 },  // due in three days
        '005 w5': { b: 5, t: day - 10, p: 0 },  // due in seven
        '009 w9': { b: 4, t: day - 1, p: 0 },  // no such word now: kept aside
      };
      await page.evaluate(([key, value]) => localStorage.setItem(key, value),
                          [earlierSite, JSON.stringify(earlier)]);
      const states = [];
      for (const wait of [0, 1, 3, 7]) {
        await page.clock.setFixedTime(midday(wait));
        await page.goto(site.url());
        const index = await readIndex(page);
        states.push(`day ${wait}: ${kForty.slice(0, 6).map(([, word]) => index.states[word]).join(' ')}`);
      }
      assert.deepEqual(states, [
        'day 0: due missed due knew it knew it new',
        'day 1: due due due knew it knew it new',
        'day 3: due due due due knew it new',
        'day 7: due due due due due new',
      ]);
      assert.deepEqual(JSON.parse(await readStored(page, earlierSite)), { '009 w9': earlier['009 w9'] });
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
});
