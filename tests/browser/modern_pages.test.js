// The modern page set (--pages=modern) in a real browser: the program
// writes sites from the example lists and from lists made here, and
// headless Chromium opens them as phones and a desk do, with the script
// off, from the disk and from web servers, prints them to PDF and runs
// axe-core over them. Every check is a number Chromium (or poppler, for
// the PDFs) measured; the TAP log carries them as diagnostics. The
// screenshots of the modern pages in the README come from here.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before } = require('node:test');
const { describe, it } = require('./side_by_side.js');
const site_walk = require('./site_walk.js');
const measures = require('./page_measures.js');

const { kPhones, kDesk } = measures;
const kExamples = path.join(__dirname, '..', '..', 'examples');

// Lists written here: one-line fields for the handout, answers of three
// lines to tempt a page break inside a row, and the longest fields a
// phone must fit. The long ones go in a CSV, since a slash line is cut
// at 255 bytes.
const kWords = ['apple', 'book', 'river', 'candle', 'garden', 'window',
                'ladder', 'pepper', 'silver', 'thunder'];
const kLongLatin = 'Supercalifragilisticexpialidocious' + 'abcdef';
const kLongKanji = '漢字練習帳'.repeat(8);
const kLongKana = 'りんごは赤くて甘い果物です。'.repeat(15).slice(0, 200);
const kUnbroken = 'abcdefghij'.repeat(20);  // nowhere to break a line

const range = (n, f) => Array.from({ length: n }, (_, i) => f(i + 1));
const slashLine = (e) => `${e.n}/${e.word}/${e.answer}/${e.label}\r\n`;
const csvCell = (text) => `"${String(text).replace(/"/g, '""')}"`;
const csvLine = (e) => [e.n, e.word, e.answer, e.label].map(csvCell)
  .join(',') + '\r\n';

// Writes `entries` ({ n, word, answer, label }) into `dir` as the list
// `name`, a CSV with a header row if the name says so, and returns its
// file and entries as the pages number them.
function writeList(dir, name, entries) {
  const csv = name.endsWith('.csv');
  const file = path.join(dir, name);
  fs.writeFileSync(file, (csv ? 'number,word,answer,label\r\n' : '') +
                         entries.map(csv ? csvLine : slashLine).join(''));
  return {
    file,
    entries: entries.map(({ n, ...e }) => ({ number: site_walk.pageNumber(n),
                                             ...e })),
  };
}

const wordPage = (entry) => `word-${entry.number}.html`;

// The sites and the browser, for every test of the file; the tests only
// read the sites.
let browser;
let listDir;
let lists;
const sites = {};

before(async () => {
  listDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-lists-'));
  const sjis = path.join(kExamples, 'words.txt');
  const utf8 = path.join(kExamples, 'words-utf8.txt');
  // Each list with the options its site is made with.
  lists = {
    sjis: { file: sjis, entries: site_walk.readSlashList(sjis),
            args: ['--title=Example words', '--word-lang=en-US',
                   '--answer-lang=ja-JP'] },
    utf8: { file: utf8, entries: site_walk.readSlashList(utf8, 'utf-8'),
            args: [] },
    forty: { ...writeList(listDir, 'forty.txt', range(40, (n) => ({
      n, word: `${kWords[n % 10]}${n}`, answer: `答え${n}番`, label: '名詞',
    }))), args: ['--title=Forty words & <more>'] },
    oneTwenty: { ...writeList(listDir, 'one-twenty.txt', range(120, (n) => ({
      n, word: `${kWords[n % 10]}${n}`,
      answer: n % 7 ? `答え${n}` : `一行目${n}<br>二行目${n}<br>三行目${n}`,
      label: 'noun',
    }))), args: [] },
    long: { ...writeList(listDir, 'long.csv', [
      { n: 1, word: kLongKanji, answer: kLongKana, label: '名詞' },
      { n: 1234, word: kLongLatin, answer: kUnbroken, label: 'noun' },
      { n: -5, word: 'A<B & "C"', answer: '〜 and ～ りんご <b>x</b> & y',
        label: 'a, b' },
    ]), args: ['-f', 'csv', '--header'] },
  };
  assert.equal(lists.sjis.entries.length, 30);
  assert.equal(lists.sjis.entries[28].answer, '\uff5eの間に');
  assert.deepEqual([kLongLatin.length, [...kLongKanji].length,
                    [...kLongKana].length, kUnbroken.length],
                   [40, 40, 200, 200]);
  // These tests read the English texts of the pages (ui_lang.test.js
  // reads the Japanese ones), which most of these lists, with their
  // Japanese answers, would not get by default.
  for (const [key, list] of Object.entries(lists)) {
    sites[key] = site_walk.makeSite(list.file, {
      args: ['--pages=modern', '-q', '--ui-lang=en', ...list.args,
             list.file],
      input: '',
    });
  }
  browser = await site_walk.launchBrowser();
});

after(async () => {
  await browser?.close();
  for (const site of Object.values(sites)) site.remove();
  if (listDir) fs.rmSync(listDir, { recursive: true, force: true });
});

// A page of `options` (see launchBrowser) for the test `t` alone, in a
// context of its own, closed when the test ends: the tests run side by
// side, and none may see another's page, colour scheme or storage.
async function pageOf(t, options) {
  const page = await browser.newPage(options);
  t.after(() => page.context().close());
  return page;
}

describe('the modern pages in Chromium', () => {

  for (const [device, options] of Object.entries(kPhones)) {
    describe(`on a phone: ${device}`, () => {
      it('fits the index, every link a thumb can hit', async (t) => {
        const page = await pageOf(t, options);
        for (const [key, name] of [['sjis', 'index.html'],
                                   ['long', 'index.html'],
                                   ['sjis', 'print.html'],
                                   ['sjis', 'test.html'],
                                   ['sjis', 'cards.html']]) {
          const at = `${key}/${name}`;
          await page.goto(sites[key].url(name));
          const facts = await measures.measure(page);
          t.diagnostic(`${at}: ${measures.report(facts)}`);
          if (name === 'index.html') {
            measures.expectPhoneFit(facts, at);
          } else {  // sheets are for paper: they may scroll sideways
            assert.equal(facts.scale, 1, at);
            measures.expectThumbTargets(facts, at);
          }
        }
      });

      it('shows the word big and, tapped, the answer big, with no ' +
         'sideways scroll', async (t) => {
        const page = await pageOf(t, options);
        const { sjis, long } = lists;
        for (const [key, entry] of [['sjis', sjis.entries[0]],
                                    ['sjis', sjis.entries.at(-1)],
                                    ...long.entries.map((e) => ['long', e])]) {
          const at = `${key}/${wordPage(entry)}`;
          await page.goto(sites[key].url(wordPage(entry)));
          const closed = await measures.measure(page);
          measures.expectPhoneFit(closed, at);
          assert.ok(closed.wordPx >= 32, `${at}: word ${closed.wordPx}px`);
          assert.equal(closed.answerShown, false, `${at}: answer shown`);
          await page.tap('summary');
          const open = await measures.measure(page);
          measures.expectPhoneFit(open, `${at} (answer open)`);
          assert.equal(open.answerShown, true, `${at}: answer hidden`);
          assert.ok(open.answerPx >= 20, `${at}: answer ${open.answerPx}px`);
          t.diagnostic(`${at} answer open: ${measures.report(open)}`);
        }
      });

      it('keeps Next in one place at the foot, away from Prev',
         async (t) => {
           const page = await pageOf(t, options);
           const boxes = [];
           for (const entry of [0, 1, 29].map((i) => lists.sjis.entries[i])) {
             await page.goto(sites.sjis.url(wordPage(entry)));
             boxes.push(await page.evaluate(() => Object.fromEntries(
               Array.from(document.querySelectorAll('a[rel]'), (a) => [
                 a.rel, a.getBoundingClientRect().toJSON()]))));
           }
           const [first, middle, last] = boxes;
           assert.deepEqual(Object.keys(first), ['next']);
           assert.deepEqual(Object.keys(last), ['prev']);
           assert.deepEqual(first.next, middle.next);
           assert.deepEqual(last.prev, middle.prev);
           const gap = middle.next.left - middle.prev.right;
           const { height } = options.viewport;
           t.diagnostic(`Prev x ${middle.prev.left}..${middle.prev.right}, ` +
                        `Next x ${middle.next.left}..${middle.next.right} ` +
                        `(${gap}px apart), Next y ${middle.next.top}..` +
                        `${middle.next.bottom} of ${height}`);
           assert.ok(gap >= 32, `Prev and Next ${gap}px apart`);
           assert.ok(middle.next.bottom <= height &&
                     middle.next.top >= height / 2,
                     `Next at y ${middle.next.top}..${middle.next.bottom}`);
         });
    });
  }

  describe('with JavaScript off, on a Pixel 7', () => {
    const kScriptOff = { ...kPhones['Pixel 7'], javaScriptEnabled: false };

    it('lists every entry on the index, a row a link', async (t) => {
      const page = await pageOf(t, kScriptOff);
      const { entries } = lists.sjis;
      await page.goto(sites.sjis.url('index.html'));
      assert.deepEqual(
        await page.$$eval('main a', (links) => links.map(
          (a) => [a.textContent, a.getAttribute('href')])),
        entries.map((e) => [`${e.number} ${e.word} ${e.label}`,
                            wordPage(e)]));
      assert.equal(await page.locator('header p').textContent(),
                   '30 words');
    });

    it('walks the Shift_JIS example from the index to its last page by ' +
       'Next, the answer shown on a tap', async (t) => {
      const page = await pageOf(t, kScriptOff);
      const { entries } = lists.sjis;
      const site = sites.sjis;
      await page.goto(site.url('index.html'));
      const [e0] = entries;
      await site_walk.follow(page, `${e0.number} ${e0.word} ${e0.label}`,
                             { tap: true });
      // What the page shows now, read in one go. (A closed <details> keeps
      // its content laid out, with a size, but skips drawing it: whether
      // the answer shows is checkVisibility()'s to say.)
      const shown = () => page.evaluate(() => {
        const answer = document.querySelector('details .ans');
        return {
          url: location.href,
          title: document.title,
          word: document.querySelector('h1').textContent,
          line: document.querySelector('main > p').textContent,
          answer: answer.textContent,
          answerShown: answer.checkVisibility(),
          answerHeight: answer.getBoundingClientRect().height,
        };
      });
      const heights = [];
      let taps = 1;
      for (const [i, entry] of entries.entries()) {
        const at = `entry ${entry.number}`;
        const expected = {
          url: site.url(wordPage(entry)),
          title: `${entry.number} ${entry.word} \u2014 Example words`,
          word: entry.word,
          line: `${entry.number} ${entry.label}`,
          answer: entry.answer,
        };
        const closed = await shown();
        delete closed.answerHeight;
        assert.deepEqual(closed, { ...expected, answerShown: false }, at);
        await page.getByText('Answer', { exact: true }).tap();
        taps += 1;
        const { answerHeight, ...open } = await shown();
        assert.deepEqual(open, { ...expected, answerShown: true }, at);
        assert.ok(answerHeight > 0, `${at}: the answer opened empty`);
        heights.push(answerHeight);
        if (i + 1 < entries.length) {
          await site_walk.follow(page, 'Next', { tap: true });
          taps += 1;
        }
      }
      const px = (n) => `${n.toFixed(1)}px`;
      t.diagnostic(`${entries.length} pages in ${taps} taps; each answer ` +
                   `hidden until tapped, then ${px(Math.min(...heights))}` +
                   `..${px(Math.max(...heights))} high`);
      assert.equal(await page.getByRole('link', { name: 'Next' }).count(), 0);
      await site_walk.follow(page, 'Prev', { tap: true });
      assert.equal(page.url(), site.url(wordPage(entries.at(-2))));
      await site_walk.follow(page, 'Index', { tap: true });
      assert.equal(page.url(), site.url('index.html'));
    });
  });

  describe('from file: and from servers with and without a charset', () => {    const servers = [];
    after(async () => {
      for (const server of servers) await server.close();
    });

    // The Shift_JIS list is decoded here as browsers decode Shift_JIS (81
    // 60 is U+FF5E); the program must carry each character to UTF-8 so.
    // Every answer is read from the handout's table, and the word pages
    // of the first and the last entry and of 029 (～, U+FF5E) are read
    // whole.
    for (const [key, encoding] of [['utf8', 'UTF-8'], ['sjis', 'Shift_JIS']]) {
      it(`shows the ${encoding} example's every answer as written`,
         async (t) => {
           const page = await pageOf(t, kPhones['Pixel 7']);
           const site = sites[key];
           const { entries } = lists[key];
           const origins = { 'file:': (name) => site.url(name) };
           for (const type of ['text/html; charset=UTF-8', 'text/html']) {
             const server = await measures.serve(site.dir, type);
             servers.push(server);
             origins[type] = server.url;
           }
           const charset = () => page.evaluate(() => document.characterSet);
           for (const [origin, url] of Object.entries(origins)) {
             await page.goto(url('print.html'));
             assert.equal(await charset(), 'UTF-8', `${origin} print.html`);
             const answers = await page.$$eval(
               'tbody td:nth-child(3)', (cells) => cells.map(
                 (cell) => [...cell.textContent]));
             assert.deepEqual(answers, entries.map((e) => [...e.answer]),
                              `${origin} print.html`);
             let smallestWord = Infinity;
             for (const entry of [0, 28, 29].map((i) => entries[i])) {
               const at = `${origin} ${wordPage(entry)}`;
               await page.goto(url(wordPage(entry)));
               const shown = await page.evaluate(() => ({
                 charset: document.characterSet,
                 word: document.querySelector('h1').textContent,
                 answer: [...document.querySelector('details .ans')
                   .textContent],
                 label: document.querySelector('main > p > small')
                   .textContent,
                 wordPx: parseFloat(getComputedStyle(
                   document.querySelector('h1')).fontSize),
               }));
               assert.deepEqual(
                 shown, { charset: 'UTF-8', word: entry.word,
                          answer: [...entry.answer], label: entry.label,
                          wordPx: shown.wordPx }, at);
               smallestWord = Math.min(smallestWord, shown.wordPx);
             }
             // The style sheet came too.
             assert.ok(smallestWord >= 32, `${origin}: word ${smallestWord}px`);
             await page.goto(url('index.html'));
             assert.equal(await charset(), 'UTF-8', `${origin} index.html`);
             const characters = answers.flat().length;
             t.diagnostic(`${origin}: UTF-8; ${answers.length} answers, ` +
                          `${characters} characters, as written; word ` +
                          `pages at ${smallestWord}px or more`);
           }
         });
    }
  });

  // A message, even an empty one, skips; no tool missing must be false.
  describe('printed', { skip: measures.pdfToolsMissing() || false }, () => {
    // The sheets as they stand without their script: the test sheet with
    // it is the one the teacher sets (sheets.test.js).
    const kUnscripted = { ...kDesk, javaScriptEnabled: false };
    let pdfDir;
    let printed = 0;
    before(() => {
      pdfDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-pdf-'));
    });
    after(() => {
      if (pdfDir) fs.rmSync(pdfDir, { recursive: true, force: true });
    });
    // Each print into a file of its own: the tests print side by side.
    const print = (page, site, name, format, margin) =>
      measures.printPdf(page, site.url(name),
                        path.join(pdfDir, `page-${++printed}.pdf`),
                        { format, margin });
    const kPapers = ['A4', 'Letter'];

    it('puts 40 entries on one sheet of A4 and of Letter, the answers on ' +
       'the handout only', async (t) => {
      const pages = { scripted: await pageOf(t, kDesk),
                      unscripted: await pageOf(t, kUnscripted) };
      for (const name of ['print.html', 'test.html']) {
        for (const format of kPapers) {
          for (const margin of [undefined, '1cm']) {
            const at = `${name} ${format} margin ${margin ?? 'none'}`;
            const page = name === 'test.html' ? pages.unscripted
              : pages.scripted;
            const pdf = await print(page, sites.forty, name, format, margin);
            const smallest = pdf.smallestWord();
            t.diagnostic(`${at}: ${pdf.pages} page(s), smallest word ` +
                         `${smallest.toFixed(1)}pt high`);
            assert.equal(pdf.pages, 1, at);
            // Not shrunk to fit: 10pt type gives boxes of 11.6pt.
            assert.ok(smallest >= 10, `${at}: a word ${smallest}pt high`);
            const text = pdf.allText();
            for (const e of lists.forty.entries) {
              assert.ok(measures.hasToken(text, e.word), `${at}: ${e.word}`);
              assert.equal(measures.hasToken(text, e.answer),
                           name === 'print.html', `${at}: ${e.answer}`);
            }
          }
        }
      }
    });

    it('prints black on white under a dark preference, no navigation',
       async (t) => {
         const page = await pageOf(t, kDesk);
         await page.emulateMedia({ media: 'print', colorScheme: 'dark' });
         for (const name of ['print.html', 'test.html']) {
           await page.goto(sites.forty.url(name));
           const facts = await page.evaluate(() => {
             const cells = Array.from(document.querySelectorAll('th, td'));
             return {
               colors: [...new Set(cells.map(
                 (e) => getComputedStyle(e).color))],
               grounds: [document.documentElement, document.body].map(
                 (e) => getComputedStyle(e).backgroundColor),
               navShown: document.querySelector('nav').checkVisibility(),
             };
           });
           t.diagnostic(`${name}: cells ${facts.colors.join(' ')} on ` +
                        facts.grounds.join(' and '));
           for (const color of facts.colors) {
             const [r, g, b] = color.match(/\d+/g).map(Number);
             assert.ok(Math.max(r, g, b) <= 0x40, `${name}: ${color}`);
           }
           // White, or nothing painted on the white paper.
           for (const ground of facts.grounds) {
             assert.match(ground, /^rgb\(255, 255, 255\)$|, 0\)$/, name);
           }
           assert.equal(facts.navShown, false, name);
         }
       });

    it('prints a word page on one sheet', async (t) => {
      const page = await pageOf(t, kDesk);
      for (const key of ['sjis', 'long']) {
        for (const format of kPapers) {
          const name = wordPage(lists[key].entries[0]);
          const pdf = await print(page, sites[key], name, format, '1cm');
          t.diagnostic(`${key}/${name} ${format}: ${pdf.pages} page(s)`);
          assert.equal(pdf.pages, 1, `${key}/${name} ${format}`);
        }
      }
    });

    it('repeats the header row on every sheet of 120 entries and splits ' +
       'no row', async (t) => {
      const header = /^\s*No\.\s+Word\s+Answer\s+Label\s*$/;
      const entryLine = /^\s*\d{3}\s/;
      const page = await pageOf(t, kDesk);
      for (const format of kPapers) {
        const pdf = await print(page, sites.oneTwenty, 'print.html', format,
                                '1cm');
        assert.ok(pdf.pages > 1, `${format}: ${pdf.pages} pages`);
        const pages = range(pdf.pages, (n) => pdf.text(n));
        const rows = pages.map((text, i) => {
          const lines = text.split('\n').filter((line) => line.trim());
          const first = lines.findIndex((line) => header.test(line));
          // Only the title line may come before the first sheet's header.
          assert.equal(first, i === 0 ? 1 : 0,
                       `${format} page ${i + 1} begins ${lines[0]}`);
          return lines.filter((line) => entryLine.test(line)).length;
        });
        t.diagnostic(`${format}: ${pdf.pages} pages, each opening with the ` +
                     `header row; rows per page ${rows.join(' ')}`);
        assert.equal(rows.reduce((a, b) => a + b), 120, format);
        for (const e of lists.oneTwenty.entries) {
          // The pages that hold the row's number, its word and each line
          // of its answer: one and the same.
          const onPages = (found) => pages.flatMap(
            (text, i) => (found(text) ? [i + 1] : []));
          const where = [
            onPages((text) => new RegExp(`^\\s*${e.number}\\s`, 'm')
              .test(text)),
            ...[e.word, ...e.answer.split('<br>')].map(
              (part) => onPages((text) => measures.hasToken(text, part))),
          ];
          assert.equal(where[0].length, 1, `${format}: ${e.number}`);
          assert.deepEqual(where, where.map(() => where[0]),
                           `${format}: entry ${e.number} split: ` +
                           JSON.stringify(where));
        }
      }
    });
  });

  describe('with axe-core', () => {
    // [site, page, its answer opened first]
    const kStates = [
      ['sjis', 'index.html', false],
      ['sjis', 'word-001.html', false],
      ['sjis', 'word-001.html', true],
      ['sjis', 'print.html', false],
      ['sjis', 'test.html', false],
      ['long', 'word-1234.html', true],
    ];
    // A test for each device and colour scheme, on a page of its own, so
    // that they run side by side.
    for (const [where, options] of [['Pixel 7', kPhones['Pixel 7']],
                                    ['desk', kDesk]]) {
      for (const colorScheme of ['light', 'dark']) {
        it(`finds no violation on a ${where}, ${colorScheme}`, async (t) => {
          const page = await pageOf(t, options);
          await page.emulateMedia({ colorScheme });
          for (const [key, name, open] of kStates) {
            const at = `${key}/${name}${open ? ' answer open' : ''} ` +
                       colorScheme;
            await page.goto(sites[key].url(name));
            if (open) await page.click('summary');
            const violations = await measures.axeViolations(page);
            t.diagnostic(`${at}: ${violations.length} violations`);
            assert.deepEqual(violations, [], at);
          }
        });
      }
    }
  });

  describe('--title and the languages', () => {    // [site, its title, the words' language, the answers']: without the
    // options the title is the list's name and the languages are guessed.
    const kCases = [
      ['utf8', 'words-utf8', 'en', 'ja'],
      ['sjis', 'Example words', 'en-US', 'ja-JP'],
      ['forty', 'Forty words & <more>', 'en', 'ja'],
    ];
    for (const [key, title, wordLang, answerLang] of kCases) {
      it(`names and marks up the ${key} site's pages`, async (t) => {
        const page = await pageOf(t, kDesk);
        const entry = lists[key].entries[0];
        await page.goto(sites[key].url(wordPage(entry)));
        const shown = await page.evaluate(() => ({
          title: document.title,
          wordLang: document.querySelector('h1').lang,
          answerLang: document.querySelector('details .ans').lang,
        }));
        t.diagnostic(`${wordPage(entry)}: "${shown.title}", word ` +
                     `${shown.wordLang}, answer ${shown.answerLang}`);
        assert.deepEqual(shown, {
          title: `${entry.number} ${entry.word} \u2014 ${title}`,
          wordLang, answerLang,
        });
        await page.goto(sites[key].url('index.html'));
        assert.equal(await page.title(), title);
        assert.equal(await page.locator('h1').textContent(), title);
      });
    }
  });

  describe('for the README, on a Pixel 7', () => {
    it('draws the Japanese answer in a Japanese font and saves the ' +
       'screenshots', async (t) => {
      const page = await pageOf(t, kPhones['Pixel 7']);
      await page.goto(sites.sjis.url('index.html'));
      await site_walk.saveScreenshot(page, 'modern-index.png',
                                     { screen: true });
      await page.goto(sites.sjis.url(wordPage(lists.sjis.entries[0])));
      await page.tap('summary');
      const fonts = await measures.fontsOf(page, 'details .ans');
      t.diagnostic(`the answer drawn in ` +
                   fonts.map((f) => `${f.family} (${f.glyphs} glyphs)`)
                     .join(', '));
      const japanese = measures.japaneseFonts();
      if (japanese === null || japanese.length === 0) {
        t.diagnostic('no Japanese font found by fc-list: the screenshots ' +
                     'show boxes (Debian: fonts-noto-cjk)');
      } else {
        const families = new Set(japanese.flatMap((f) => f.split(',')));
        assert.ok(fonts.length > 0 &&
                  fonts.every((f) => families.has(f.family)),
                  `answer drawn in ${JSON.stringify(fonts)}`);
      }
      await site_walk.saveScreenshot(page, 'modern-word.png',
                                     { screen: true });
    });
  });

});

// Last, once every page above has loaded.
describe('the network', () => {
  it('was asked for nothing outside the sites', () => {
    assert.deepEqual(browser.outsideRequests, []);
  });
});
