// The drill on the modern pages in headless Chromium, as learners use it:
// by keyboard alone on a laptop and by thumb on a phone, across days on a
// clock of the test's own, with and without storage, with a stand-in for
// the browser's speech, on two sites at once, after the teacher re-makes
// a site, and under axe-core. The scripts' own functions have their tests
// in tests/drill/.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('./side_by_side.js');
const drill = require('../../src/pages/assets/drill_fragment.js');
const {
  kExample, kForty, kLaptop, kPixel7, kThumb, session, useDrillBrowser, writeList, makeSite, serve,
  fakeSpeech, refuseStorage, openPage, loads, readCard, readIndex, buttonOf, withState,
  markInOrder, resetProgress,
} = require('./drill_site.js');

const kAxeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

useDrillBrowser();

// The file's tests run side by side, each on a page of its own.
describe('the drill in Chromium', () => {
  describe('a drill by keyboard alone on a laptop', () => {
    it('shuffles 20 words with 41 key presses, then reviews the 4 missed', async (t) => {
      const site = makeSite(writeList(kExample.slice(0, 20)));
      const { page, context, errors } = await openPage(kLaptop);
      // Any mouse or pointer event on any page is counted: there must be none.
      const mice = [];
      await context.exposeBinding('noteMouse', (source, type) => mice.push(type));
      await context.addInitScript(() => {
        for (const type of ['mousedown', 'mouseup', 'mousemove', 'pointerdown', 'pointermove',
                            'touchstart', 'wheel']) {
          addEventListener(type, () => window.noteMouse(type), true);
        }
        addEventListener('click', (e) => { if (e.detail) window.noteMouse('click'); }, true);
      });
      await page.goto(site.url());

      let presses = 0;
      const press = (key) => {
        presses++;
        return page.keyboard.press(key);
      };
      const focused = () => page.evaluate(() => document.activeElement.textContent);
      // Today, the first of the drill's buttons, is four Tabs in, after
      // Print, Test sheet and Cards; Shuffle is one key.
      while (!(await focused()).startsWith('Today') && presses < 10) await press('Tab');
      assert.equal(presses, 4, 'Tab presses to Today');
      presses = 0;
      await loads(page, () => press('s'));

      const seen = [], missed = [];
      for (let i = 0; i < 20; i++) {
        const before = await readCard(page);
        assert.equal(before.place, `${i + 1} / 20`);
        assert.equal(before.open, false);
        assert.deepEqual(before.marks, [], 'no marks before the answer');
        await press(' ');
        const shown = await readCard(page);
        assert.equal(shown.open, true);
        assert.deepEqual(shown.marks, ['Missed', 'Knew it']);
        for (const box of shown.markBoxes) {
          assert.ok(box.width >= kThumb && box.height >= kThumb, JSON.stringify(box));
        }
        seen.push(before.file);
        if (i % 5 === 4) missed.push(before.word);
        await loads(page, () => press(i % 5 === 4 ? 'x' : 'o'));
      }
      assert.ok(presses <= 41, `${presses} key presses`);
      t.diagnostic(`20 words drilled with ${presses} key presses in all`);
      assert.equal(new Set(seen).size, 20, `pages seen: ${seen}`);
      assert.notDeepEqual(seen, seen.slice().sort(), 'a shuffled order');

      assert.match(page.url(), /\/index\.html#/);
      let index = await readIndex(page);
      // The 16 known are due in three days, the 4 missed tomorrow: nothing
      // today, and the 20 new words of the day are drilled.
      assert.deepEqual(index.buttons,
                       ['Today (0)', 'Start in order', 'Shuffle', 'Review missed (4)']);
      assert.equal(index.done, 'Drill done: 16 knew it, 4 missed, of 20.');
      assert.deepEqual(withState(index.states, 'missed'), missed.slice().sort());
      assert.equal(withState(index.states, 'knew it').length, 16);

      // Review missed is R.
      presses = 0;
      await loads(page, () => press('r'));
      const reviewed = [];
      for (let i = 0; i < 4; i++) {
        const card = await readCard(page);
        assert.equal(card.place, `${i + 1} / 4`);
        if (i === 0) assert.equal(drill.readDrill(card.hash).shuffled, true, 'a new random order');
        reviewed.push(card.word);
        await press('Enter');
        await loads(page, () => press('2'));
      }
      t.diagnostic(`the review took ${presses} key presses`);
      assert.deepEqual(reviewed.slice().sort(), missed.slice().sort());
      assert.match(page.url(), /\/index\.html#/);
      index = await readIndex(page);
      assert.equal(buttonOf(index, 'Review missed'), 'Review missed (0)');
      assert.equal(index.done, 'Drill done: 4 knew it, 0 missed, of 4.');
      assert.equal(withState(index.states, 'knew it').length, 20);

      assert.deepEqual(mice, []);
      assert.deepEqual(errors, []);
      await context.close();
    });

  });

  describe('a drill by thumb on a Pixel 7', () => {
    it('shuffles 20 words with 41 taps, every control a thumb wide', async (t) => {
      const site = makeSite(writeList(kExample.slice(0, 20)));
      const { page, context, errors } = await openPage(kPixel7, {
        init: [[fakeSpeech, { langs: ['en-US'], late: false }]],
      });
      await page.goto(site.url());
      let taps = 0;
      const small = [];
      const tap = async (locator) => {
        const box = await locator.boundingBox();
        if (box.width < kThumb || box.height < kThumb) small.push(await locator.textContent());
        taps++;
        await locator.tap();
      };
      // Every control shown: a hidden one (Continue with no drill to go
      // on with) has no box.
      const measure = async (selector) => {
        for (const control of await page.locator(selector).all()) {
          if (!(await control.isVisible())) continue;
          const box = await control.boundingBox();
          if (box.width < kThumb || box.height < kThumb) small.push(await control.textContent());
        }
      };
      await measure('header nav > *, #filter, #perday, main button');
      await loads(page, () => tap(page.getByRole('button', { name: 'Shuffle' })));
      const seen = new Set();
      for (let i = 0; i < 20; i++) {
        await tap(page.locator('summary'));
        if (i === 0) await measure('header a, header button, .marks button, body > nav a');
        const card = await readCard(page);
        assert.deepEqual(card.marks, ['Missed', 'Knew it']);
        seen.add(card.file);
        if (i === 9) await saveDrillScreenshot(page);
        await loads(page, () => tap(page.getByRole('button', { name: i % 5 === 4 ? 'Missed' : 'Knew it' })));
      }
      t.diagnostic(`20 words drilled with ${taps} taps`);
      assert.equal(taps, 41);
      assert.equal(seen.size, 20);
      assert.deepEqual(small, []);
      const index = await readIndex(page);
      assert.equal(buttonOf(index, 'Review missed'), 'Review missed (4)');
      assert.equal(index.done, 'Drill done: 16 knew it, 4 missed, of 20.');
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 412);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  // Saves the Pixel 7's screen, one image pixel to a CSS pixel, as drill.png
  // in TANGOCHO_SCREENSHOT_DIR (if set): a word mid-drill, the answer open.
  async function saveDrillScreenshot(page) {
    const dir = process.env.TANGOCHO_SCREENSHOT_DIR;
    if (!dir) return;
    fs.mkdirSync(dir, { recursive: true });
    await page.screenshot({ path: path.join(dir, 'drill.png'), scale: 'css' });
  }

  describe('marks that last', () => {
    it('keep every mark when the teacher adds an entry and re-makes the site', async () => {
      const entries = kExample.slice(0, 10);
      const list = writeList(entries);
      const site = makeSite(list);
      const { page, context, errors } = await openPage();
      await markInOrder(page, site, ['o', 'x', 'o', 'x', 'o', 'o']);
      await page.goto(site.url());
      const before = (await readIndex(page)).states;
      assert.deepEqual(withState(before, 'missed'), ['book', 'beautiful'].sort());
      assert.equal(withState(before, 'knew it').length, 4);

      // A new first entry moves every row down one; entry 6's word changes.
      const changed = [['0', 'zebra', 'しまうま', '名詞'], ...entries];
      changed[6] = ['6', 'wave', '波', '名詞'];
      fs.writeFileSync(list, changed.map((e) => `${e.join('/')}\r\n`).join(''));
      makeSite(list, site.dir);
      await page.goto(site.url());
      const afterRemake = (await readIndex(page)).states;
      assert.equal(Object.keys(afterRemake).length, 11);
      assert.equal(afterRemake.zebra, 'new');
      assert.equal(afterRemake.wave, 'new', 'a changed entry starts anew');
      delete before.water;
      delete afterRemake.zebra;
      delete afterRemake.wave;
      assert.deepEqual(afterRemake, before);
      assert.deepEqual(errors, []);
      await context.close();
    });

    for (const origin of ['file', 'http']) {
      it(`keep marks over a reload, two sites apart, from ${origin}:`, async () => {
        // Two units, both "words" with entries 1-40, in folders side by side.
        const forty = Array.from({ length: 40 }, (_, i) => [String(i + 1), `w${i + 1}`, `a${i + 1}`, 'n']);
        const parent = fs.mkdtempSync(path.join(session.tmp, 'units-'));
        const server = origin === 'http' ? await serve(parent) : null;
        const units = ['unit1', 'unit2'].map((name) => {
          const site = makeSite(writeList(forty), path.join(parent, name));
          return server ? { ...site, url: (file = 'index.html') => server.url(`${name}/${file}`) } : site;
        });
        const { page, context, errors } = await openPage();
        await markInOrder(page, units[0], ['x', 'o', 'o']);
        await markInOrder(page, units[1], ['o']);
        const states = [];
        for (const unit of units) {
          await page.goto(unit.url());
          await page.reload();
          states.push((await readIndex(page)).states);
        }
        assert.deepEqual([withState(states[0], 'missed'), withState(states[0], 'knew it')],
                         [['w1'], ['w2', 'w3']]);
        assert.deepEqual([withState(states[1], 'missed'), withState(states[1], 'knew it')],
                         [[], ['w1']]);
        assert.match((await readIndex(page)).buttons.join(), /Review missed \(0\)/);
        // Reset on one unit leaves the other's marks.
        await resetProgress(page);
        assert.equal(withState((await readIndex(page)).states, 'new').length, 40);
        await page.goto(units[0].url());
        assert.deepEqual(withState((await readIndex(page)).states, 'missed'), ['w1']);
        assert.deepEqual(errors, []);
        await context.close();
        await server?.close();
      });
    }

    it('let a drill and its review work where storage is refused, and keep nothing', async () => {
      const site = makeSite(writeList(kExample.slice(0, 8)));
      const { page, context, errors } = await openPage(kLaptop, { init: [[refuseStorage]] });
      await page.goto(site.url());
      await loads(page, () => page.getByRole('button', { name: 'Shuffle' }).click());
      const missed = [];
      for (let i = 0; i < 8; i++) {
        await page.keyboard.press(' ');
        if (i % 3 === 0) missed.push((await readCard(page)).word);
        await loads(page, () => page.keyboard.press(i % 3 === 0 ? 'x' : 'o'));
      }
      let index = await readIndex(page);
      assert.equal(index.done, 'Drill done: 5 knew it, 3 missed, of 8.');
      assert.equal(buttonOf(index, 'Review missed'), 'Review missed (3)');
      assert.deepEqual(withState(index.states, 'missed'), missed.sort());
      await loads(page, () => page.getByRole('button', { name: 'Review missed (3)' }).click());
      const reviewed = [];
      for (let i = 0; i < 3; i++) {
        reviewed.push((await readCard(page)).word);
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press('o'));
      }
      assert.deepEqual(reviewed.sort(), missed);
      assert.equal((await readIndex(page)).done, 'Drill done: 3 knew it, 0 missed, of 3.');
      // Nothing lasts beyond the drill's own links.
      await page.goto(site.url());
      index = await readIndex(page);
      assert.equal(withState(index.states, 'new').length, 8);
      assert.equal(buttonOf(index, 'Review missed'), 'Review missed (0)');
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('spaced review across days', () => {
    it('makes a missed word due the next day and a known new word three days on', async (t) => {
      const site = makeSite(writeList(kExample.slice(0, 5)));
      const { page, context, errors } = await openPage({ ...kLaptop, timezoneId: 'Asia/Tokyo' });
      const midday = (day) => new Date(Date.UTC(2025, 2, 10 + day, 3));  // 12:00 in Tokyo
      await page.clock.setFixedTime(midday(0));
      await markInOrder(page, site, ['x', 'o']);
      const seen = [];
      for (const day of [0, 1, 2, 3]) {
        await page.clock.setFixedTime(midday(day));
        await page.goto(site.url());
        const index = await readIndex(page);
        seen.push(`${buttonOf(index, 'Today')}: ${index.states.apple}, ${index.states.book}`);
      }
      t.diagnostic(`days 0 to 3: ${seen.join('; ')}`);
      // Today also holds the three new words the day has room for.
      assert.deepEqual(seen, ['Today (3): missed, knew it', 'Today (4): due, knew it',
                              'Today (4): due, knew it', 'Today (5): due, due']);
      // Today drills the longest overdue first (apple since day 1, book day
      // 3), then the new words in list order.
      await loads(page, () => page.getByRole('button', { name: 'Today (5)' }).click());
      const order = [];
      for (let i = 0; i < 5; i++) {
        const card = await readCard(page);
        order.push(`${card.place} ${card.word}`);
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press('o'));
      }
      assert.deepEqual(order, ['1 / 5 apple', '2 / 5 book', '3 / 5 run', '4 / 5 beautiful',
                               '5 / 5 quickly']);
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (0)');
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('Say', () => {
    it('speaks the word once for s and once for the button, with its language', async () => {
      const site = makeSite(writeList(kExample.slice(0, 3)));
      const { page, context, errors } = await openPage(kLaptop, { init: [[fakeSpeech, { langs: ['ja-JP', 'en-US'] }]] });
      await page.goto(site.url('word-002.html'));
      const say = page.getByRole('button', { name: 'Say' });
      assert.equal(await say.isVisible(), false, 'no Say before the voices load');
      await page.evaluate(() => window.__loadVoices());
      assert.equal(await say.isVisible(), true);
      const box = await say.boundingBox();
      assert.ok(box.width >= kThumb && box.height >= kThumb);
      await page.keyboard.press('s');
      await say.click();
      assert.deepEqual(await page.evaluate(() => window.__spoken), [
        { text: 'book', lang: 'en', voice: 'stub en-US' },
        { text: 'book', lang: 'en', voice: 'stub en-US' },
      ]);
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('shows no Say button where no voice speaks the word', async () => {
      const site = makeSite(writeList(kExample.slice(0, 3)));
      const { page, context, errors } = await openPage(kLaptop, { init: [[fakeSpeech, { langs: ['ja-JP'] }]] });
      await page.goto(site.url('word-002.html'));
      await page.evaluate(() => window.__loadVoices());
      assert.equal(await page.getByRole('button', { name: 'Say' }).isVisible(), false);
      await page.keyboard.press('s');
      assert.deepEqual(await page.evaluate(() => window.__spoken), []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe("the index's filter and reset", () => {
    it('narrows the rows by number, word, label or answer, and reset forgets the marks', async () => {
      const entries = [['1', 'Apple', 'りんご', '名詞'], ['2', 'ＢＯＯＫ', '本', '名詞'],
                       ['3', 'リンゴ', 'apple', 'カタカナ'], ['12', 'run', '走る', '動詞']];
      const site = makeSite(writeList(entries));
      const { page, context, errors } = await openPage();
      await markInOrder(page, site, ['x']);
      await page.goto(site.url());
      // A row is seen where it is drawn and takes room; a hidden one does
      // neither, whichever way the style sheet hides it.
      const visible = () => page.evaluate(() => Array.from(document.querySelectorAll('main li'))
        .filter((li) => li.checkVisibility({ visibilityProperty: true }) && li.getBoundingClientRect().height > 0)
        .map((li) => li.querySelector('b').textContent));
      for (const [query, words] of [
        ['', ['Apple', 'ＢＯＯＫ', 'リンゴ', 'run']],
        ['APP', ['Apple', 'リンゴ']],
        ['book', ['ＢＯＯＫ']],
        ['ﾘﾝｺﾞ', ['リンゴ']],
        ['りんご', ['Apple']],
        ['走', ['run']],
        ['名詞', ['Apple', 'ＢＯＯＫ']],
        ['2', ['ＢＯＯＫ', 'run']],
        ['missed', []],
      ]) {
        await page.locator('#filter').fill(query);
        assert.deepEqual(await visible(), words, query);
      }
      assert.equal((await readIndex(page)).states.Apple, 'missed');
      await resetProgress(page, 'dismiss');
      assert.equal((await readIndex(page)).states.Apple, 'missed');
      await resetProgress(page);
      assert.equal((await readIndex(page)).states.Apple, 'new');
      await page.reload();
      assert.equal((await readIndex(page)).states.Apple, 'new');
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('drills only the rows it shows, whichever start, and finds a word by its meaning', async (t) => {
      const site = makeSite(writeList(kForty));
      const { page, context, errors } = await openPage();
      const verbs = kForty.filter((e) => e[3] === '動詞').map((e) => e[1]);
      // What the filter hides takes no room, and a screen reader finds none
      // of it: the px of the rows and lists hidden, and the rows it reads.
      const hiddenRoom = () => page.evaluate(() => Array.from(
        document.querySelectorAll('main ul[hidden], main li[hidden]'),
        (e) => e.getBoundingClientRect().height).reduce((sum, height) => sum + height, 0));
      const rowsRead = () => page.locator('main').getByRole('listitem').count();
      // The rows shown: a list the filter hides whole keeps its rows as
      // they were, since none of them can show.
      const shown = 'main ul:not([hidden]) > li:not([hidden])';
      // Shuffle under 動詞 drills its 7 rows, and nothing else; two missed.
      await page.goto(site.url());
      await page.locator('#filter').fill('動詞');
      assert.equal(await page.locator(shown).count(), 7);
      assert.deepEqual([await hiddenRoom(), await rowsRead()], [0, 7]);
      await loads(page, () => page.getByRole('button', { name: 'Shuffle' }).click());
      const drilled = [];
      for (let i = 0; i < 7; i++) {
        const card = await readCard(page);
        assert.equal(card.place, `${i + 1} / 7`);
        drilled.push(card.word);
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press(/^[ad]/.test(card.word) ? 'x' : 'o'));
      }
      assert.deepEqual(drilled.slice().sort(), verbs.slice().sort());
      assert.equal((await readIndex(page)).done, 'Drill done: 5 knew it, 2 missed, of 7.');
      // By meaning: 環境 shows one row, and Start in order drills it alone.
      await page.locator('#filter').fill('環境');
      assert.deepEqual(await page.locator(`${shown} b`).allTextContents(), ['environment']);
      await loads(page, () => page.getByRole('button', { name: 'Start in order' }).click());
      assert.deepEqual([(await readCard(page)).word, (await readCard(page)).place], ['environment', '1 / 1']);
      // Review missed counts and drills only the missed words shown.
      await page.goto(site.url());
      assert.equal(buttonOf(await readIndex(page), 'Review'), 'Review missed (2)');
      await page.locator('#filter').fill('感謝');
      assert.equal(buttonOf(await readIndex(page), 'Review'), 'Review missed (1)');
      await loads(page, () => page.getByRole('button', { name: 'Review missed (1)' }).click());
      assert.deepEqual([(await readCard(page)).word, (await readCard(page)).place], ['appreciate', '1 / 1']);
      // Nothing shown, nothing to start.
      await page.goto(site.url());
      await page.locator('#filter').fill('zz');
      assert.deepEqual([await hiddenRoom(), await rowsRead()], [0, 0]);
      await page.getByRole('button', { name: 'Start in order' }).click();
      await page.getByRole('button', { name: 'Shuffle' }).click();
      assert.match(page.url(), /\/index\.html$/);
      // Back from nothing to a few rows, then to every row.
      await page.locator('#filter').fill('動詞');
      assert.equal(await page.locator('main ul:not([hidden]) > li:not([hidden])').count(), 7);
      await page.locator('#filter').fill('');
      assert.equal(await page.locator('main ul:not([hidden]) > li:not([hidden])').count(), 40);
      t.diagnostic(`動詞: ${drilled.join(', ')}`);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('a drill of 2,000 entries', () => {
    it('keeps a shuffled order in a short fragment, to its last word', async (t) => {
      const entries = Array.from({ length: 2000 }, (_, i) => [String(i + 1), `word${i + 1}`, `答え${i + 1}`, '名詞']);
      const site = makeSite(writeList(entries));
      const { page, context, errors } = await openPage();
      await page.goto(site.url());
      await loads(page, () => page.getByRole('button', { name: 'Shuffle' }).click());
      const first = await readCard(page);
      assert.equal(first.place, '1 / 2000');
      const order = drill.readDrill(first.hash).order;
      assert.notDeepEqual(order.slice(0, 20), entries.slice(0, 20).map((e) => Number(e[0])));
      for (const m of ['o', 'x', 'o']) {
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press(m));
      }
      const fourth = await readCard(page);
      assert.equal(fourth.file, drill.pageName(order[3]));
      t.diagnostic(`the fragment after 3 marks: ${fourth.hash} (${fourth.hash.length} bytes)`);
      assert.ok(fourth.hash.length < 40);
      // The last word, by a link as the drill writes it.
      await page.goto(site.url(drill.pageName(order[1999])) + fourth.hash);
      assert.equal((await readCard(page)).place, '2000 / 2000');
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('o'));
      const index = await readIndex(page);
      assert.equal(index.done, 'Drill done: 3 knew it, 1 missed, of 2000.');
      assert.equal(withState(index.states, 'knew it').length, 3);
      assert.equal(buttonOf(index, 'Review missed'), 'Review missed (1)');
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('pages without errors, and without the script', () => {
    for (const storage of ['available', 'throwing']) {
      it(`logs no console error on any page, storage ${storage}`, async () => {
        const site = makeSite(writeList(kExample.slice(0, 6)));
        const init = [[fakeSpeech, { langs: ['en-US'] }]];
        if (storage === 'throwing') init.push([refuseStorage]);
        const { page, context, errors } = await openPage(kLaptop, { init });
        for (const file of ['index.html', 'print.html', 'test.html', 'word-001.html', 'word-006.html']) {
          await page.goto(site.url(file));
        }
        await page.goto(site.url());
        await page.locator('#filter').fill('ａ');
        await resetProgress(page);
        await loads(page, () => page.getByRole('button', { name: 'Shuffle' }).click());
        await page.evaluate(() => window.__loadVoices());
        for (const [key, goes] of [['?'], ['Escape'], ['s'], [' '], ['o', true], [' '], ['x', true],
                                   ['ArrowLeft', true], ['ArrowRight', true], ['i', true]]) {
          if (goes) await loads(page, () => page.keyboard.press(key));
          else await page.keyboard.press(key);
        }
        assert.match(page.url(), /\/index\.html#/);
        assert.deepEqual(errors, []);
        await context.close();
      });
    }

    it('adds nothing to the pages where scripts are off', async () => {
      const site = makeSite(writeList(kExample.slice(0, 3)));
      const { page, context } = await openPage({ ...kLaptop, javaScriptEnabled: false });
      for (const file of ['index.html', 'word-002.html']) {
        await page.goto(site.url(file));
        assert.equal(await page.locator('button, input, .marks').count(), 0, file);
      }
      await context.close();
    });
  });

  describe('axe-core with the script running', () => {
    const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    // A test for each device, so that they run side by side.
    for (const [device, options] of [['laptop', kLaptop], ['Pixel 7', kPixel7]]) {
      it(`finds no violation on a ${device}, answer open or closed, light or dark`, async (t) => {
        const site = makeSite(writeList(kExample.slice(0, 6)));
        const runs = [];
        const { page, context, errors } = await openPage(options, { init: [[fakeSpeech, { langs: ['en-US'] }]] });
        await markInOrder(page, site, ['x', 'o']);
        const states = [
          ['index after a drill', async () => {}],
          ['filtered index', async () => { await page.locator('#filter').fill('a'); }],
          ['word, answer closed', async () => {
            await loads(page, () => page.getByRole('button', { name: 'Review missed (1)' }).click());
            await page.evaluate(() => window.__loadVoices());
          }],
          ['word, answer open', async () => { await page.keyboard.press(' '); }],
          ['word, keys shown', async () => { await page.keyboard.press('?'); }],
        ];
        for (const [state, reach] of states) {
          await reach();
          // axe's own requests for the style sheet fail on file: pages.
          assert.deepEqual(errors.splice(0), [], state);
          for (const colorScheme of ['light', 'dark']) {
            await page.emulateMedia({ colorScheme });
            await page.addScriptTag({ content: axe });
            const found = await page.evaluate((tags) => window.axe.run(document, {
              runOnly: { type: 'tag', values: tags },
            }).then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)),
            kAxeTags);
            runs.push(`${device}, ${state}, ${colorScheme}: ${found.length}`);
            assert.deepEqual(found, [], `${device}, ${state}, ${colorScheme}`);
          }
          errors.length = 0;
        }
        await context.close();
        t.diagnostic(`${runs.length} axe runs, violations: ${runs.join('; ')}`);
      });
    }
  });

  describe('the scripts a page loads', () => {
    // The scripts the page has loaded or is loading, by file name, in order.
    const scriptsOf = (page) => page.evaluate(() => Array.from(document.scripts,
      (script) => script.src.replace(/^.*\//, '')));
    // Each page's texts and scripts come joined in one file.
    const kIndex = ['index.js'];
    const kWord = ['word.js'];

    it('are the ones it runs: progress files and other modes only when asked', async () => {
      const site = makeSite(writeList(kExample.slice(0, 3)));
      const { page, context, errors } = await openPage(kLaptop);
      await page.goto(site.url());
      assert.deepEqual(await scriptsOf(page), kIndex);
      await loads(page, () => page.getByRole('button', { name: 'Start in order' }).click());
      assert.deepEqual(await scriptsOf(page), kWord);
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('o'));
      assert.deepEqual(await scriptsOf(page), kWord);

      // Save, then Reset, load the progress files' script once.
      await page.goto(site.url());
      await Promise.all([page.waitForEvent('download'),
                         page.getByRole('button', { name: 'Save progress' }).click()]);
      assert.equal(await resetProgress(page, 'dismiss'), 'Forget every mark made on this site?');
      assert.deepEqual(await scriptsOf(page), [...kIndex, 'progress_texts.js', 'drill_progress.js']);

      // A typed drill loads the modes' texts and scripts, and they run.
      await page.locator('#mode').selectOption('type');
      await loads(page, () => page.getByRole('button', { name: 'Start in order' }).click());
      await page.getByRole('textbox').waitFor();
      assert.deepEqual(await scriptsOf(page),
                       [...kWord, 'mode_texts.js', 'drill_answers.js', 'drill_modes.js']);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
});

// Alone, once the tests above have ended: it gives the first Escape 500 ms
// to leave the page, and a page that leaves late on a busy machine must
// not pass for one that stays.
describe('a drill by keyboard alone on a laptop, after the tests side by side', { concurrency: 1 }, () => {
  it('goes on, back and to the index by its keys, and leaves fields and links their own keys', async () => {
    const site = makeSite(writeList(kExample.slice(0, 5)));
    const { page, context, errors } = await openPage(kLaptop);
    const links = () => page.evaluate(() => Array.from(document.querySelectorAll('body > nav a'),
      (a) => `${a.textContent} ${a.href.split('/').pop().replace(/#.*/, '')}`));
    // The list's first page, the list's last one, and the drill's last one.
    for (const [file, place, nav] of [
      ['word-003.html', '1 / 5', ['Next word-001.html']],
      ['word-005.html', '4 / 5', ['Prev word-002.html', 'Next word-004.html']],
      ['word-004.html', '5 / 5', ['Prev word-005.html', 'Next index.html']],
    ]) {
      await page.goto(`${site.url(file)}#o=3,1,2,5,4`);
      assert.equal((await readCard(page)).place, place);
      assert.deepEqual(await links(), nav, file);
    }
    await loads(page, () => page.keyboard.press('ArrowRight'));
    assert.equal((await readIndex(page)).done, 'Drill done: 0 knew it, 0 missed, of 5.');

    await page.goto(`${site.url('word-002.html')}#o=3,1,2,5,4`);
    assert.equal((await readCard(page)).place, '3 / 5');
    for (const [key, file, place] of [
      ['ArrowRight', 'word-005.html', '4 / 5'], ['p', 'word-002.html', '3 / 5'],
      ['ArrowLeft', 'word-001.html', '2 / 5'], ['n', 'word-002.html', '3 / 5'],
    ]) {
      await loads(page, () => page.keyboard.press(key));
      const card = await readCard(page);
      assert.deepEqual([card.file, card.place], [file, place], key);
    }
    // A mark before the answer only shows the answer.
    await page.keyboard.press('x');
    assert.equal((await readCard(page)).open, true);
    await page.keyboard.press(' ');
    assert.equal((await readCard(page)).open, false);

    // Enter on a focused link follows it, as the browser does.
    await page.getByRole('link', { name: 'Prev' }).focus();
    await loads(page, () => page.keyboard.press('Enter'));
    assert.equal((await readCard(page)).file, 'word-001.html');
    // Space on the focused Answer toggles it once, not twice.
    await page.locator('summary').focus();
    await page.keyboard.press(' ');
    assert.equal((await readCard(page)).open, true);
    // Ctrl, Alt and composing keys are left alone.
    await page.keyboard.press('Control+n');
    await page.keyboard.press('Alt+ArrowRight');
    await page.evaluate(() => document.body.dispatchEvent(
      new KeyboardEvent('keydown', { key: 'n', isComposing: true, bubbles: true })));
    assert.equal((await readCard(page)).file, 'word-001.html');

    // ? shows the keys, Escape hides them, and a second Escape is the index.
    const keys = page.locator('.keys');
    assert.equal(await keys.isVisible(), false);
    await page.keyboard.press('?');
    assert.equal(await keys.isVisible(), true);
    assert.match(await keys.textContent(), /Space or Enter.*X or 1, missed.*O or 2, knew it/);
    await page.keyboard.press('Escape');
    const left = await page.waitForURL(/index\.html/, { timeout: 500 }).then(() => true, () => false);
    assert.equal(left, false, 'the first Escape only closes the keys');
    assert.equal(await keys.isVisible(), false);
    await loads(page, () => page.keyboard.press('Escape'));
    assert.match(page.url(), /\/index\.html#o=3,1,2,5,4/);

    // On the index, keys typed into the filter stay there.
    await page.locator('#filter').focus();
    await page.keyboard.type('xo n');
    assert.equal(await page.locator('#filter').inputValue(), 'xo n');
    assert.match(page.url(), /\/index\.html/);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
