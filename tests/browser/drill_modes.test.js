// The drill's directions and modes in headless Chromium: typed answers by
// keyboard on a laptop and by touch on a Pixel 7 (right, wrong with what
// differs marked, "I was right", an input method's composition through
// the browser's own input protocol), four choices by keys 1 to 4 and by
// tap, the drill from the answer to the word with its own records, the
// fall back to showing where the list's entries are missing, both
// interface languages and axe-core on every state these add.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('./side_by_side.js');
const drill = require('../../src/pages/assets/drill_fragment.js');
const {
  kLaptop, kPixel7, kThumb, useDrillBrowser, writeList, makeSite, fakeSpeech, openPage, loads,
  readIndex, withState, siteKeyOf,
} = require('./drill_site.js');
const { axeViolations } = require('./page_measures.js');

useDrillBrowser();

// English words, Japanese answers, all of one label but the last: the
// choices of a word are drawn from its label first.
const kEntries = [
  ['1', 'book', 'ほん、しょもつ', '名詞'],
  ['2', 'river', 'かわ', '名詞'],
  ['3', 'look (at)', '見る', '動詞'],
  ['4', 'apple', 'りんご', '名詞'],
  ['5', 'candle', 'ろうそく', '名詞'],
  ['6', 'window', 'まど', '名詞'],
  ['7', 'run', '走る', '動詞'],
];

// The texts of the interface table in `lang` ('en' or 'ja'), by key.
const kTable = JSON.parse(fs.readFileSync(process.env.TANGOCHO_INTERFACE_TEXTS ?? '', 'utf8'));
const textsIn = (lang) => Object.fromEntries(kTable.map((row) => [row.key, row[lang]]));
const kEnglish = textsIn('en');

// What a word page of a typed or chosen drill shows: the prompt, the
// field's state, the result's lines, the marked parts, the choices and
// which of them are marked right or wrong.
function readMode(page) {
  return page.evaluate(() => {
    const shown = (e) => Boolean(e?.checkVisibility());
    const field = document.querySelector('#typed');
    const result = document.querySelector('.result');
    return {
      file: location.pathname.split('/').pop(),
      hash: location.hash,
      prompt: document.querySelector('h1').textContent,
      hidden: document.querySelector('details .ans').textContent,
      open: document.querySelector('details').open,
      field: field ? { readOnly: field.readOnly, focused: document.activeElement === field } : null,
      result: shown(result) ? Array.from(result.children, (e) => e.textContent) : [],
      marked: Array.from(document.querySelectorAll('.result mark')).filter(shown).map((m) => m.textContent),
      choices: Array.from(document.querySelectorAll('.choices button'), (b) => b.textContent),
      right: Array.from(document.querySelectorAll('.choices .right'), (b) => b.textContent),
      wrong: Array.from(document.querySelectorAll('.choices .wrong'), (b) => b.textContent),
      marks: Array.from(document.querySelectorAll('.marks button')).filter(shown).map((b) => b.textContent),
    };
  });
}

// The site's records as the browser keeps them: { w, aw } by word key.
async function storedRecords(page) {
  const key = await siteKeyOf(page);
  return page.evaluate((name) => {
    const { w = {}, aw = {} } = JSON.parse(localStorage.getItem(name) ?? '{}');
    return { w: Object.keys(w).sort(), aw: Object.keys(aw).sort() };
  }, key);
}

// Sets the index's direction and mode and starts a drill in list order.
async function startInOrder(page, site, direction, mode) {
  await page.goto(site.url());
  await page.locator('#direction').selectOption(direction);
  await page.locator('#mode').selectOption(mode);
  await loads(page, () => page.getByRole('button', { name: kEnglish.startInOrder }).click());
}

// The file's tests run side by side, each on a page of its own.
describe("the drill's modes", () => {
  describe('typed answers by keyboard on a laptop', () => {
    it('takes a lenient right answer, marks what differs in a wrong one, and takes "I was right"', async () => {
      const site = makeSite(writeList(kEntries.slice(0, 4)));
      const { page, context, errors } = await openPage(kLaptop);
      await startInOrder(page, site, 'wa', 'type');
      let card = await readMode(page);
      assert.equal(drill.readDrill(card.hash).mode, 'type');
      assert.match(card.hash, /&mode=type/);
      assert.deepEqual(card.field, { readOnly: false, focused: true }, 'the field takes the keys at once');
      assert.equal(card.prompt, 'book');
      // Katakana for the hiragana of one of the two accepted answers, and a
      // full stop: right.
      await page.keyboard.type('ショモツ。');
      await page.keyboard.press('Enter');
      card = await readMode(page);
      assert.deepEqual(card.result, [kEnglish.right]);
      assert.equal(card.open, true, 'the expected answer shows');
      assert.deepEqual(card.marks, [], 'the check graded it: no marks to choose');
      await loads(page, () => page.keyboard.press('Enter'));

      // Continue from the index goes on typing.
      await page.goto(site.url());
      await loads(page, () => page.getByRole('button', { name: /^Continue/ }).click());
      card = await readMode(page);
      assert.equal(card.file, 'word-002.html');
      assert.equal(drill.readDrill(card.hash).mode, 'type');
      assert.equal(card.field?.focused, true);

      // Wrong: what was typed beside what was expected, what differs marked.
      assert.equal(card.prompt, 'river');
      await page.keyboard.type('かは');
      await page.keyboard.press('Enter');
      card = await readMode(page);
      assert.equal(card.result[0], kEnglish.notRight);
      assert.deepEqual(card.result.slice(1),
                       [`${kEnglish.typed} かは`, `${kEnglish.expected} かわ`, kEnglish.iWasRight]);
      assert.deepEqual(card.marked, ['は', 'わ']);
      assert.equal(card.field.readOnly, true);
      // O is "I was right": Knew it, and on.
      await loads(page, () => page.keyboard.press('o'));

      // "look (at)" in the other direction is checked against the answer:
      // wrong, and Enter goes on with Missed.
      card = await readMode(page);
      assert.equal(card.prompt, 'look (at)');
      await page.keyboard.type('みる');
      await page.keyboard.press('Enter');
      assert.equal((await readMode(page)).result[0], kEnglish.notRight);
      await loads(page, () => page.keyboard.press('Enter'));
      // The last word: Escape leaves the field, and the page's keys work.
      await page.keyboard.press('Escape');
      assert.equal((await readMode(page)).field.focused, false);
      await loads(page, () => page.keyboard.press('i'));

      const index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'knew it'), ['book', 'river']);
      assert.deepEqual(withState(index.states, 'missed'), ['look (at)']);
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('leaves Enter to an input method while it composes', async () => {
      const site = makeSite(writeList(kEntries.slice(0, 2)));
      const { page, context, errors } = await openPage(kLaptop);
      await page.goto(`${site.url('word-002.html')}#o=1-2&s=k3f9a&mode=type`);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Input.imeSetComposition', { text: 'かわ', selectionStart: 2, selectionEnd: 2 });
      await page.keyboard.press('Enter');
      let card = await readMode(page);
      assert.deepEqual(card.result, [], 'Enter while composing checks nothing');
      assert.equal(card.field.readOnly, false);
      await cdp.send('Input.insertText', { text: 'かわ' });
      assert.equal(await page.locator('#typed').inputValue(), 'かわ');
      await page.keyboard.press('Enter');
      card = await readMode(page);
      assert.deepEqual(card.result, [kEnglish.right]);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('typed and chosen answers by touch on a Pixel 7', () => {
    it('checks by the Check button, takes "I was right" and a chosen answer by tap', async () => {
      const site = makeSite(writeList(kEntries));
      const { page, context, errors } = await openPage(kPixel7);
      const small = [];
      const tap = async (locator) => {
        const box = await locator.boundingBox();
        if (box.width < kThumb || box.height < kThumb) small.push(await locator.textContent());
        await locator.tap();
      };
      await page.goto(site.url());
      await page.locator('#direction').selectOption('aw');
      await page.locator('#mode').selectOption('type');
      await loads(page, () => tap(page.getByRole('button', { name: `${kEnglish.today.replace('{count}', '7')}` })));
      // Full-width letters for the word: right, from the answer.
      assert.equal((await readMode(page)).prompt, 'ほん、しょもつ');
      await tap(page.locator('#typed'));
      await page.keyboard.insertText('ｂｏｏｋ');
      await tap(page.getByRole('button', { name: kEnglish.check }));
      assert.deepEqual((await readMode(page)).result, [kEnglish.right]);
      await loads(page, () => tap(page.locator('[rel=next]')));
      await tap(page.locator('#typed'));
      await page.keyboard.insertText('rivers');
      await tap(page.getByRole('button', { name: kEnglish.check }));
      assert.deepEqual((await readMode(page)).marked, ['s']);
      await loads(page, () => tap(page.getByRole('button', { name: kEnglish.iWasRight })));
      assert.equal((await readMode(page)).prompt, '見る');
      await loads(page, () => tap(page.locator('header a').first()));
      assert.deepEqual(withState((await readIndex(page)).states, 'knew it'), ['book', 'river'],
                       'the index shows the direction the drill was in');

      // Four choices, tapped.
      await page.goto(`${site.url('word-004.html')}#o=4-6&s=k3f9a&mode=choose`);
      await page.locator('.choices button').first().waitFor();
      let card = await readMode(page);
      assert.equal(card.choices.length, 4);
      const rightAt = card.choices.findIndex((text) => text.endsWith('りんご'));
      const wrongAt = (rightAt + 1) % 4;
      await tap(page.locator('.choices button').nth(wrongAt));
      card = await readMode(page);
      assert.deepEqual(card.result, [kEnglish.notRight]);
      assert.deepEqual(card.right, [card.choices[rightAt]]);
      assert.deepEqual(card.wrong, [card.choices[wrongAt]]);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 412);
      assert.deepEqual(small, []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('four choices by keys', () => {
    it('picks by 1 to 4, the same four after a reload, and grades itself', async () => {
      const site = makeSite(writeList(kEntries));
      const { page, context, errors } = await openPage(kLaptop);
      await startInOrder(page, site, 'wa', 'choose');
      const graded = [];
      for (let i = 0; i < 3; i++) {
        await page.locator('.choices button').first().waitFor();
        const card = await readMode(page);
        const [, , answer, label] = kEntries[i];
        assert.equal(card.choices.length, 4, card.prompt);
        assert.equal(card.choices.filter((text) => text.endsWith(answer)).length, 1);
        assert.deepEqual(card.choices.map((text) => text.slice(0, 3)), ['1  ', '2  ', '3  ', '4  ']);
        // The same label first: a noun's choices are nouns' answers.
        const nouns = kEntries.filter((e) => e[3] === label).map((e) => e[2]);
        if (label === '名詞') assert.ok(card.choices.every((text) => nouns.includes(text.slice(3))));
        await page.reload();
        await page.locator('.choices button').first().waitFor();
        assert.deepEqual((await readMode(page)).choices, card.choices, 'a reload shows the same four');
        const rightKey = card.choices.findIndex((text) => text.endsWith(answer)) + 1;
        const key = i === 1 ? (rightKey % 4) + 1 : rightKey;
        await page.keyboard.press(String(key));
        const after = await readMode(page);
        graded.push(after.result[0]);
        // A choice made stays made: another key does not grade it again.
        await page.keyboard.press(String(rightKey));
        assert.deepEqual((await readMode(page)).result, after.result);
        await loads(page, () => page.keyboard.press(i === 2 ? 'n' : 'Enter'));
      }
      assert.deepEqual(graded, [kEnglish.right, kEnglish.notRight, kEnglish.right]);
      await loads(page, () => page.keyboard.press('i'));
      const index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'knew it'), ['book', 'look (at)']);
      assert.deepEqual(withState(index.states, 'missed'), ['river']);
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('shows and self-grades where the list\'s entries are missing', async () => {
      const site = makeSite(writeList(kEntries));
      fs.rmSync(path.join(site.dir, 'sheet_words.js'));
      const { page, context } = await openPage(kLaptop);
      await page.goto(`${site.url('word-001.html')}#o=1-3&s=k3f9a&mode=choose`);
      await page.keyboard.press(' ');
      await page.locator('.marks button').first().waitFor();
      const card = await readMode(page);
      assert.deepEqual(card.choices, []);
      assert.deepEqual(card.marks, [kEnglish.missed, kEnglish.knewIt]);
      await loads(page, () => page.keyboard.press('2'));
      assert.match(page.url(), /word-002\.html#.*m=o/);
      await context.close();
    });
  });

  describe('the drill from the answer to the word', () => {
    it('shows the answer, hides the word until shown, and keeps its own records', async () => {
      const site = makeSite(writeList(kEntries.slice(0, 3)));
      const { page, context, errors } = await openPage(kLaptop, {
        init: [[fakeSpeech, { langs: ['en-US'], late: false }]],
      });
      await startInOrder(page, site, 'aw', 'show');
      assert.match(page.url(), /&d=aw/);
      let card = await readMode(page);
      assert.equal(card.prompt, 'ほん、しょもつ');
      assert.equal(card.hidden, 'book');
      assert.equal(card.open, false);
      assert.equal(await page.locator('summary').textContent(), kEnglish.wordHeading);
      assert.doesNotMatch(await page.title(), /book/, 'the tab does not give the word away');
      await page.keyboard.press('s');
      assert.deepEqual(await page.evaluate(() => window.__spoken), [], 'Say waits for the word');
      assert.equal(await page.getByRole('button', { name: kEnglish.say }).isVisible(), false);
      await page.keyboard.press(' ');
      await page.keyboard.press('s');
      assert.deepEqual(await page.evaluate(() => window.__spoken.map((s) => s.text)), ['book']);
      card = await readMode(page);
      assert.deepEqual(card.marks, [kEnglish.missed, kEnglish.knewIt]);
      await loads(page, () => page.keyboard.press('o'));
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('x'));
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('o'));

      // The index shows the direction chosen: from the answer, what the
      // drill marked; from the word, every row new.
      let index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'knew it'), ['book', 'look (at)']);
      assert.deepEqual(withState(index.states, 'missed'), ['river']);
      assert.deepEqual(await storedRecords(page), { w: [], aw: ['book', 'look (at)', 'river'] });
      await page.locator('#direction').selectOption('wa');
      index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'new').length, 3);
      // A mark from the word leaves the answer's record alone.
      await page.locator('#mode').selectOption('show');
      await loads(page, () => page.getByRole('button', { name: kEnglish.startInOrder }).click());
      assert.doesNotMatch(page.url(), /d=aw|mode=/, 'the defaults go unwritten');
      assert.equal((await readMode(page)).prompt, 'book');
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('x'));
      await page.goto(site.url());
      assert.equal(await page.locator('#direction').inputValue(), 'wa', 'the browser keeps the choice');
      index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'missed'), ['book']);
      await page.locator('#direction').selectOption('aw');
      index = await readIndex(page);
      assert.deepEqual(withState(index.states, 'knew it'), ['book', 'look (at)']);
      assert.deepEqual(await storedRecords(page), { w: ['book'], aw: ['book', 'look (at)', 'river'] });
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('both interface languages and axe-core', () => {
    // A test for each language and device, so that they run side by side.
    for (const lang of ['en', 'ja']) {
      for (const [device, options] of [['laptop', kLaptop], ['Pixel 7', kPixel7]]) {
        it(`finds no violation on any new state, light and dark, in ${lang} on a ${device}`, async (t) => {
          const texts = textsIn(lang);
          const site = makeSite(writeList(kEntries), undefined, [`--ui-lang=${lang}`]);
          const runs = [];
          const { page, context, errors } = await openPage(options);
          const states = [
            ['index with the choices', async () => { await page.goto(site.url()); }],
            ['typed, before a check', async () => {
              await page.locator('#mode').selectOption('type');
              await loads(page, () => page.getByRole('button', { name: texts.startInOrder }).click());
            }],
            ['typed, wrong', async () => {
              await page.locator('#typed').fill('ほむ');
              await page.getByRole('button', { name: texts.check }).click();
            }],
            ['chosen, before a choice', async () => {
              await page.goto(`${site.url('word-002.html')}#o=1-7&s=k3f9a&d=aw&mode=choose`);
              await page.locator('.choices button').first().waitFor();
            }],
            ['chosen, wrong', async () => {
              const choices = await page.locator('.choices button').allTextContents();
              await page.locator('.choices button').nth(choices[0].endsWith('river') ? 1 : 0).click();
            }],
            ['from the answer, shown', async () => {
              await page.goto(`${site.url('word-003.html')}#o=1-7&s=k3f9a&d=aw`);
              await page.locator('summary').click();
            }],
          ];
          for (const [state, reach] of states) {
            await reach();
            const shown = await page.evaluate(() => document.body.innerText);
            // Every text of the state is the interface's language's.
            if (lang === 'ja') {
              for (const key of ['right', 'notRight', 'check', 'typeAnswer', 'iWasRight', 'modeType']) {
                assert.doesNotMatch(shown, new RegExp(`\\b${kEnglish[key].replace('.', '\\.')}(?![a-z])`),
                                    `${state}: ${key}`);
              }
            }
            if (state === 'typed, wrong') assert.match(shown, new RegExp(texts.notRight));
            for (const colorScheme of ['light', 'dark']) {
              await page.emulateMedia({ colorScheme });
              const violations = await axeViolations(page);
              runs.push(`${device}, ${state}, ${colorScheme}: ${violations.length}`);
              assert.deepEqual(violations, [], `${device}, ${state}, ${colorScheme}`);
            }
            errors.length = 0;  // axe's own requests for the style sheet fail on file: pages
          }
          await context.close();
          t.diagnostic(`${runs.length} axe runs, violations: ${runs.join('; ')}`);
        });
      }
    }
  });
});
