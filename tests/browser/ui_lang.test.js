// The modern pages in the students' language, in Chromium. A list whose
// answers are Japanese gets Japanese pages: not one English text of the
// program's table (where its Japanese differs) shows on them, in their
// text or in the attributes a screen reader or a tooltip reads
// (aria-label, title, placeholder), nor any other English word, on the
// index, a word page with its answer closed and open, every page of a
// drill and its end, the reset's question, the handout and the test sheet.
// axe-core finds no violation on the pages in Japanese or in English,
// light and dark.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, it } = require('./side_by_side.js');
const {
  kLaptop, kPixel7, useDrillBrowser, writeList, makeSite, fakeSpeech, refuseStorage, openPage,
  loads, resetProgress,
} = require('./drill_site.js');
const { axeViolations } = require('./page_measures.js');

useDrillBrowser();

// The table of interface texts, as the build writes it for the tests:
// [{ key, reader, en, ja }].
const kTable = JSON.parse(fs.readFileSync(process.env.TANGOCHO_INTERFACE_TEXTS ?? '', 'utf8'));
// The English of every text whose Japanese differs, cut at its {name}s
// into the parts a page shows as they stand ("Review missed (", ")").
const kEnglishParts = [...new Set(kTable.filter((text) => text.en !== text.ja)
  .flatMap((text) => text.en.split(/\{\w+\}/)).map((part) => part.trim())
  .filter((part) => /[A-Za-z]/.test(part)))];

// Japanese answers, so the pages are Japanese by default; the site's
// title is the list's name.
const kEntries = [['1', 'apple', 'りんご', '名詞'], ['2', 'river', '川', '名詞'],
                  ['3', 'candle', 'ろうそく', '名詞']];
// The only ASCII words a Japanese page may show: the list's words, its
// title, and the keys' names in the list of keys.
const kListWords = new Set(['apple', 'river', 'candle', 'tango']);
const isKeyName = (word) => ['Space', 'Enter', 'Esc'].includes(word) || /^[A-Z]$/.test(word);

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// `part` standing on its own: not inside a longer word.
const standsIn = (part, text) => new RegExp(`(?<![A-Za-z])${escaped(part)}(?![A-Za-z])`).test(text);

// Everything of the page now a person reads or hears: its whole text
// (the <title>, and what is hidden until asked for, included) and its
// aria-label, title and placeholder attributes; and its lang.
function readShown(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    texts: [document.documentElement.textContent,
            ...Array.from(document.querySelectorAll('[aria-label], [title], [placeholder]'),
                          (e) => ['aria-label', 'title', 'placeholder']
                            .map((name) => e.getAttribute(name) ?? '').join(' '))],
  }));
}

// The English in `texts`: the table's parts, and any other ASCII word
// but the list's and the keys' names.
function englishIn(texts) {
  const found = new Set();
  for (const text of texts) {
    for (const part of kEnglishParts) if (standsIn(part, text)) found.add(part);
    for (const [word] of text.matchAll(/[A-Za-z]+/g)) {
      if (!kListWords.has(word) && !isKeyName(word)) found.add(word);
    }
  }
  return [...found];
}

// Checks the page as it is now: Japanese, and no English shown.
async function expectJapanese(t, page, at) {
  const { lang, texts } = await readShown(page);
  const characters = texts.join('').length;
  const english = englishIn(texts);
  t.diagnostic(`${at}: lang ${lang}, ${characters} characters read, ` +
               `${texts.length - 1} attributes, English: ${JSON.stringify(english)}`);
  assert.equal(lang, 'ja', at);
  assert.deepEqual(english, [], at);
}

// What the drill shows: on the index its buttons and its line at the end,
// on either page the notice that marks are not kept.
const readDrill = (page) => page.evaluate(() => ({
  buttons: Array.from(document.querySelectorAll('header nav button, main p button'))
    .filter((b) => b.checkVisibility()).map((b) => b.textContent),
  done: document.querySelector('.done')?.textContent ?? '',
  notice: document.querySelector('.unsaved')?.textContent ?? '',
}));
const kNotice = 'このブラウザーでは記録が保存されません。';

// The file's tests run side by side, each on a page of its own.
describe('the Japanese interface', () => {
  describe('the pages of a list with Japanese answers', () => {
    it('show no English, from the index through a drill to the sheets', async (t) => {
      assert.ok(kEnglishParts.length > 20, JSON.stringify(kEnglishParts));
      const site = makeSite(writeList(kEntries, 'tango.txt'), undefined, []);
      // A voice for the words, so Say shows; storage that refuses, so the
      // notice does.
      const { page, context, errors } = await openPage(kLaptop, {
        init: [[fakeSpeech, { langs: ['en'], late: false }], [refuseStorage]],
      });
      await page.goto(site.url());
      await expectJapanese(t, page, 'index');
      assert.deepEqual(await readDrill(page), {
        buttons: ['今日の学習（3）', '順番に', 'シャッフル', 'まちがえた単語（0）', 'キー：?',
                  '進み具合を保存', '進み具合を読み込む', '記録を消す'],
        done: '', notice: '',
      });

      await page.goto(site.url('word-001.html'));
      await expectJapanese(t, page, 'word-001.html, answer closed');
      await page.click('summary');
      await expectJapanese(t, page, 'word-001.html, answer open');

      // A drill in list order: missed, knew it, knew it. The first mark
      // refused is told on the next page.
      await page.goto(site.url());
      await loads(page, () => page.getByRole('button', { name: '順番に' }).click());
      for (const [place, mark] of [[1, 'まだ'], [2, '覚えた'], [3, '覚えた']]) {
        assert.equal((await readDrill(page)).notice, place === 2 ? kNotice : '');
        await expectJapanese(t, page, `drill word ${place}, answer closed`);
        await page.keyboard.press('?');
        await page.keyboard.press(' ');
        await expectJapanese(t, page, `drill word ${place}, answer and keys open`);
        assert.equal(await page.locator('header span').textContent(), `${place} / 3`);
        await loads(page, () => page.getByRole('button', { name: mark }).click());
      }
      await expectJapanese(t, page, 'index at the drill\'s end');
      assert.equal((await readDrill(page)).done, '練習おわり：3語のうち、覚えた 2、まだ 1。');

      const questions = [await resetProgress(page, 'accept', '記録を消す')];
      assert.deepEqual(questions, ['このサイトでつけた記録をすべて消しますか？']);
      assert.deepEqual(englishIn(questions), []);

      for (const name of ['print.html', 'test.html', 'cards.html']) {
        await page.goto(site.url(name));
        await expectJapanese(t, page, name);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('show no English in Continue, Stop, a drill stopped and the progress files', async (t) => {
      const site = makeSite(writeList(kEntries, 'tango.txt'), undefined, []);
      const { page, context, errors } = await openPage(kLaptop);
      await page.goto(site.url());
      await loads(page, () => page.getByRole('button', { name: '今日の学習（3）' }).click());
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('x'));
      await expectJapanese(t, page, 'drill word 2, with Stop');
      await loads(page, () => page.keyboard.press('i'));
      assert.equal((await readDrill(page)).buttons[1], '続ける（2 / 3）');
      await expectJapanese(t, page, 'index with Continue');
      await loads(page, () => page.keyboard.press('c'));
      await loads(page, () => page.getByRole('link', { name: 'やめる' }).click());
      assert.equal((await readDrill(page)).done, '練習をやめました：見た 2、覚えた 0、まだ 1、残り 1。');
      await expectJapanese(t, page, 'index after Stop');

      // A file that is no progress file, then one of another title, which
      // is asked about (and refused here).
      const choose = async (name, text) => {
        const [chooser] = await Promise.all([
          page.waitForEvent('filechooser'),
          page.getByRole('button', { name: '進み具合を読み込む' }).click(),
        ]);
        await chooser.setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(text) });
      };
      await choose('notes.txt', 'hello');
      await page.waitForFunction(() => document.querySelector('.message').textContent !== '');
      const questions = [];
      const asked = page.waitForEvent('dialog').then((dialog) => {
        questions.push(dialog.message());
        return dialog.dismiss();
      });
      await choose('other.json', JSON.stringify({ tangocho: 'progress', title: 'Unit 9', words: {} }));
      await asked;
      assert.equal(await page.locator('.message').textContent(), 'これは進み具合のファイルではありません。');
      await expectJapanese(t, page, 'index after a file that is no progress file');
      assert.deepEqual(questions, ['「Unit 9」で保存した進み具合です。このサイトの記録に加えますか？']);
      assert.deepEqual(englishIn(questions.map((question) => question.replace('Unit 9', ''))), []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('with axe-core', () => {
    // [page, how to bring it to the state checked]
    const kStates = [
      ['index.html', async () => {}],
      ['word-001.html', async () => {}],
      ['word-001.html', async (page) => page.click('summary')],
      ['index.html', async (page) => {
        await loads(page, () => page.getByRole('button', { name: /^(順番に|Start in order)$/ }).click());
        await page.keyboard.press(' ');
      }],
      ['print.html', async () => {}],
      ['test.html', async () => {}],
      ['cards.html', async () => {}],
    ];
    // A test for each device and language, on a page of its own, so that
    // they run side by side; each goes light, then dark, on one page, the
    // second time through with what the first left in its storage.
    for (const [device, options] of [['Pixel 7', kPixel7], ['desk', kLaptop]]) {
      for (const [lang, language, uiLang] of [['ja', 'Japanese', []], ['en', 'English', ['--ui-lang=en']]]) {
        it(`finds no violation in ${language} on a ${device}, light and dark`, async (t) => {
          const site = makeSite(writeList(kEntries, 'tango.txt'), undefined, uiLang);
          const { page, context } = await openPage(options, {
            init: [[fakeSpeech, { langs: ['en'], late: false }]],
          });
          for (const colorScheme of ['light', 'dark']) {
            await page.emulateMedia({ colorScheme });
            for (const [i, [name, bring]] of kStates.entries()) {
              await page.goto(site.url(name));
              await bring(page);
              const at = `${lang} ${colorScheme} state ${i + 1}: ${page.url().split('/').pop()}`;
              assert.equal(await page.evaluate(() => document.documentElement.lang), lang, at);
              const violations = await axeViolations(page);
              t.diagnostic(`${at}: ${violations.length} violations`);
              assert.deepEqual(violations, [], at);
            }
          }
          // axe reads the style sheets itself, by requests file: pages refuse,
          // which the console logs: the errors are not the pages'.
          await context.close();
        });
      }
    }
  });
});
