// Today, the drill of the day, in Chromium on a clock of the test's own:
// five days of it on 40 words at 20 new words a day, as a learner who
// drills every day goes; a drill stopped, and one left part way and
// continued; the new words a day set on the index; the index's keys and
// the hint that shows them; and axe-core on every state these add.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('./side_by_side.js');
const {
  kLaptop, kPixel7, useDrillBrowser, writeList, makeSite, fakeSpeech, openPage, loads, readCard,
  readIndex, buttonOf,
} = require('./drill_site.js');
const { axeViolations } = require('./page_measures.js');

useDrillBrowser();

// Noon in Tokyo on a day counted from the test's first.
const midday = (day) => new Date(Date.UTC(2025, 2, 10 + day, 3));
const kTokyo = { ...kLaptop, timezoneId: 'Asia/Tokyo' };

// Entries w1 to wN, numbered 1 to N.
const words = (count) => Array.from({ length: count }, (_, i) => [String(i + 1), `w${i + 1}`, `a${i + 1}`, 'n']);

// Drills from the page now shown (a drill's first word) to the index:
// each word's answer opened and marked as `markOf(word)` says ('x' or
// 'o'). Returns the words in the order shown.
async function drillToIndex(page, markOf) {
  const shown = [];
  while (!page.url().includes('/index.html')) {
    const { word } = await readCard(page);
    shown.push(word);
    await page.keyboard.press(' ');
    await loads(page, () => page.keyboard.press(markOf(word)));
  }
  return shown;
}

// The file's tests run side by side, each on a page of its own.
describe('Today, the drill of the day', () => {
  describe('Today across five days', () => {
    it('shows every one of 40 words by day 2, and no word twice a day unless missed', async (t) => {
      const site = makeSite(writeList(words(40)));
      const { page, context, errors } = await openPage(kTokyo);
      const days = [];
      for (let day = 1; day <= 5; day++) {
        await page.clock.setFixedTime(midday(day));
        await page.goto(site.url());
        const before = buttonOf(await readIndex(page), 'Today');
        const missed = new Set();
        // Every seventh word of the list is missed on its first day, and on
        // day 3 every fifth word due.
        const markOf = (word) => {
          const number = Number(word.slice(1));
          const miss = days.every((earlier) => !earlier.today.includes(word))
            ? number % 7 === 0 : day === 3 && number % 5 === 0;
          if (miss) missed.add(word);
          return miss ? 'x' : 'o';
        };
        await loads(page, () => page.keyboard.press('t'));
        const today = await drillToIndex(page, markOf);
        let review = [];
        if (missed.size) {
          await loads(page, () => page.keyboard.press('r'));
          review = await drillToIndex(page, () => 'o');
        }
        const after = buttonOf(await readIndex(page), 'Today');
        days.push({ day, before, today, review, missed: [...missed], after });
        t.diagnostic(`day ${day}: ${before}, ${today.length} drilled, ${missed.size} missed and ` +
                     `reviewed, then ${after}`);
      }
      assert.deepEqual(days[0].today, words(20).map(([, word]) => word), 'day 1: the first 20, in order');
      const byDay2 = new Set([...days[0].today, ...days[1].today]);
      assert.equal(byDay2.size, 40, 'every word shown by day 2');
      for (const { day, before, today, review, missed, after } of days) {
        assert.equal(before, `Today (${today.length})`, `day ${day}`);
        assert.equal(new Set(today).size, today.length, `day ${day}: Today shows a word once`);
        assert.deepEqual(review.slice().sort(), missed.slice().sort(), `day ${day}: only the missed again`);
        assert.equal(after, 'Today (0)', `day ${day}: nothing left once drilled`);
      }
      // Day 2: the words missed on day 1 are due, before the 20 new ones.
      assert.deepEqual(days[1].today.slice(0, 2), ['w7', 'w14']);
      assert.deepEqual(days[1].today.slice(2), words(40).slice(20).map(([, word]) => word));
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('Stop and Continue', () => {
    it('stops a drill at any word with its result, and continues one left part way', async () => {
      const site = makeSite(writeList(words(20)));
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      await page.goto(site.url());
      await loads(page, () => page.getByRole('button', { name: 'Today (20)' }).click());
      for (const mark of ['o', 'x', 'o']) {
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press(mark));
      }
      // Left for the index at the fourth word; and the next day, the index
      // opened anew.
      await loads(page, () => page.keyboard.press('i'));
      let index = await readIndex(page);
      assert.deepEqual(index.buttons, ['Today (17)', 'Continue (4 / 20)', 'Start in order',
                                       'Shuffle', 'Review missed (1)']);
      await page.clock.setFixedTime(midday(1));
      await page.goto(site.url());
      assert.equal(buttonOf(await readIndex(page), 'Continue'), 'Continue (4 / 20)');
      await loads(page, () => page.keyboard.press('c'));
      let card = await readCard(page);
      assert.deepEqual([card.word, card.place], ['w4', '4 / 20']);
      for (const mark of ['o', 'o']) {
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press(mark));
      }
      card = await readCard(page);
      assert.deepEqual([card.word, card.place], ['w6', '6 / 20']);
      await loads(page, () => page.getByRole('link', { name: 'Stop' }).click());
      index = await readIndex(page);
      assert.equal(index.done, 'Drill stopped: 6 seen, 4 knew it, 1 missed, 14 left.');
      assert.equal(buttonOf(index, 'Continue'), undefined, 'a stopped drill is not to continue');
      // Day 1: w2, missed on day 0, is due, and 20 - 5 new words are left.
      assert.equal(buttonOf(index, 'Today'), 'Today (16)');
      await page.goto(site.url());
      assert.deepEqual((await readIndex(page)).done, '');
      assert.equal(buttonOf(await readIndex(page), 'Continue'), undefined);
      // A drill run to its end is not to continue either.
      await loads(page, () => page.keyboard.press('s'));
      await loads(page, () => page.keyboard.press('i'));
      assert.equal(buttonOf(await readIndex(page), 'Continue'), 'Continue (1 / 20)');
      await loads(page, () => page.keyboard.press('c'));
      await page.goto(`${page.url().replace(/word-\d+\.html/, 'index.html')}&end=1`);
      assert.equal(buttonOf(await readIndex(page), 'Continue'), undefined);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('new words a day', () => {
    it('are set on the index, kept, and Today drills only the rows the filter shows', async () => {
      const site = makeSite(writeList(words(30)));
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      await page.goto(site.url());
      const perDay = page.getByLabel('New words a day');
      assert.equal(await perDay.inputValue(), '20');
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (20)');
      await perDay.fill('5');
      await perDay.blur();
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (5)');
      await page.reload();
      assert.equal(await perDay.inputValue(), '5');
      await loads(page, () => page.keyboard.press('t'));
      assert.deepEqual(await drillToIndex(page, () => 'o'), ['w1', 'w2', 'w3', 'w4', 'w5']);
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (0)');
      await perDay.fill('8');
      await perDay.blur();
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (3)');
      // Not a count of words: left as it was.
      for (const value of ['-1', '2.5', '1000']) {
        await perDay.fill(value);
        await perDay.blur();
        assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (3)', value);
      }
      // Filtered to w2x, Today holds the new ones of them only.
      await page.reload();
      await page.locator('#filter').fill('w2');
      await page.locator('#filter').blur();
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (3)');
      await loads(page, () => page.keyboard.press('t'));
      assert.deepEqual(await drillToIndex(page, () => 'o'), ['w20', 'w21', 'w22']);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe("the index's keys", () => {
    it('focus the filter and start each drill, and the hint shows them on a keyboard', async () => {
      const site = makeSite(writeList(words(6)));
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      await page.goto(site.url());
      const help = page.locator('.keys');
      const hint = page.getByRole('button', { name: 'Keys: ?' });
      assert.equal(await hint.isVisible(), true);
      assert.equal(await help.isVisible(), false);
      await page.keyboard.press('?');
      assert.equal(await help.isVisible(), true);
      assert.match(await help.textContent(), /\/, filter; T, today; S, shuffle; R, review missed; C, continue/);
      await page.keyboard.press('Escape');
      assert.equal(await help.isVisible(), false);
      await hint.click();
      assert.equal(await help.isVisible(), true);
      assert.equal(await hint.getAttribute('aria-expanded'), 'true');
      await page.keyboard.press('Escape');

      // / goes to the filter, where every key is the filter's own.
      await page.keyboard.press('/');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'filter');
      await page.keyboard.type('w1 tsrc?');
      assert.equal(await page.locator('#filter').inputValue(), 'w1 tsrc?');
      assert.match(page.url(), /\/index\.html$/);
      await page.locator('#filter').fill('');
      await page.locator('#filter').blur();

      // T, S and R start their drills; C goes on with the last.
      const firstOf = async (key) => {
        await loads(page, () => page.keyboard.press(key));
        const card = await readCard(page);
        return `${key}: ${card.place}`;
      };
      assert.equal(await firstOf('t'), 't: 1 / 6');
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('x'));
      await loads(page, () => page.keyboard.press('i'));
      assert.equal(await firstOf('c'), 'c: 2 / 6');
      await loads(page, () => page.keyboard.press('i'));
      assert.equal(await firstOf('r'), 'r: 1 / 1');
      await loads(page, () => page.keyboard.press('i'));
      assert.equal(await firstOf('s'), 's: 1 / 6');
      // The word page has the hint too.
      assert.equal(await page.getByRole('button', { name: 'Keys: ?' }).isVisible(), true);
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('show no hint on a phone', async () => {
      const site = makeSite(writeList(words(3)));
      const { page, context, errors } = await openPage(kPixel7);
      for (const file of ['index.html', 'word-001.html']) {
        await page.goto(site.url(file));
        assert.equal(await page.getByRole('button', { name: 'Keys: ?' }).count(), 0, file);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('axe-core on what Today adds', () => {
    // A test for each device and colour scheme, on a page of its own that
    // goes through the same states, so that they run side by side.
    for (const [device, options] of [['laptop', kTokyo], ['Pixel 7', { ...kPixel7, timezoneId: 'Asia/Tokyo' }]]) {
      for (const colorScheme of ['light', 'dark']) {
        it(`finds no violation on a ${device}, ${colorScheme}`, async (t) => {
          const site = makeSite(writeList(words(8)));
          const { page, context } = await openPage(options, { init: [[fakeSpeech, { langs: ['en-US'] }]] });
          await page.emulateMedia({ colorScheme });
          await page.clock.setFixedTime(midday(0));
          await page.goto(site.url());
          const states = [
            ['a drill word with Stop', async () => {
              await loads(page, () => page.getByRole('button', { name: 'Today (8)' }).click());
              await page.locator('summary').click();
              await loads(page, () => page.getByRole('button', { name: 'Missed' }).click());
            }],
            ['the index with Continue', async () => {
              await loads(page, () => page.getByRole('link', { name: 'Index' }).click());
            }],
            ['the index after Stop', async () => {
              await loads(page, () => page.getByRole('button', { name: /^Continue/ }).click());
              await loads(page, () => page.getByRole('link', { name: 'Stop' }).click());
            }],
            ['the index with its keys shown', async () => {
              await page.keyboard.press('?');
            }],
          ];
          const runs = [];
          for (const [state, reach] of states) {
            await reach();
            const violations = await axeViolations(page);
            runs.push(`${state}, ${colorScheme}: ${violations.length}`);
            assert.deepEqual(violations, [], `${device}, ${state}, ${colorScheme}`);
          }
          t.diagnostic(runs.join('; '));
          await context.close();
        });
      }
    }
  });
});
