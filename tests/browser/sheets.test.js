// The sheets a teacher sets (test.html, cards.html) and the site's QR
// code, in headless Chromium: each set by a link, printed to PDF on A4
// and Letter with margins of 10 mm, and read back by poppler
// (pdftotext -bbox: every word and where it stands, in pt) and by zbar
// (zbarimg: what a phone's camera reads of a QR code). axe-core checks
// every new page and state, light and dark, in both interface languages.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before } = require('node:test');
const { describe, it } = require('./side_by_side.js');
const site_walk = require('./site_walk.js');
const measures = require('./page_measures.js');

const { kDesk, kPhones } = measures;
const kMm = 72 / 25.4;  // pt in a millimetre
const kWords = ['apple', 'book', 'river', 'candle', 'garden', 'window',
                'ladder', 'pepper', 'silver', 'thunder'];
// Entry n of the list: its word and its answer, each found once in a
// PDF's text.
const wordOf = (n) => `${kWords[n % 10]}${n}`;
const answerOf = (n) => `答え${n}番`;
// A folder with Japanese in its name, as a school's server may have.
const kFolder = '単語 3';

// What zbarimg reads of the QR codes in the image `file`, one a line;
// null where zbar is not installed.
function readQr(file) {
  const run = spawnSync('zbarimg', ['-q', '--raw', file], { encoding: 'utf8' });
  if (run.error) return null;
  return run.stdout.trim();
}
const zbarMissing = () => (readQr(path.join(__dirname, 'package.json')) === null
  ? 'no zbarimg on this system (Debian: zbar-tools)' : '');

// Every word of the PDF `file` and where it stands, page by page:
// [{ width, height, words: [{ text, xMin, yMin, xMax, yMax }] }], in pt.
function readWords(file) {
  const run = spawnSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const decode = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
    .replace(/&amp;/g, '&');
  return run.stdout.split('<page ').slice(1).map((page) => ({
    width: Number(/width="([\d.]+)"/.exec(page)[1]),
    height: Number(/height="([\d.]+)"/.exec(page)[1]),
    words: Array.from(page.matchAll(
      /xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g),
    ([, xMin, yMin, xMax, yMax, text]) => ({ text: decode(text), xMin: Number(xMin), yMin: Number(yMin),
                                             xMax: Number(xMax), yMax: Number(yMax) })),
  }));
}

// The numbered rows of a printed test sheet's page: [{ place, asked,
// answered, y }], `answered` '' where the row is blank, `y` its number's
// top. A row's words stand side by side, their middles level (a
// Japanese font's boxes are taller than a Latin one's).
function questionRows(page) {
  const middle = (word) => (word.yMin + word.yMax) / 2;
  const left = Math.min(...page.words.map((word) => word.xMin));
  return page.words
    .filter((word) => /^\d+$/.test(word.text) && word.xMin < left + 5)
    .map((number) => [number, ...page.words
      .filter((word) => word.xMin > number.xMax && Math.abs(middle(word) - middle(number)) < 5)
      .sort((a, b) => a.xMin - b.xMin)])
    .filter(([, asked]) => /^(答え\d+番|[a-z]+\d+)$/.test(asked?.text ?? ''))
    .map(([number, asked, answered]) => ({ place: Number(number.text), asked: asked.text,
                                           answered: answered?.text ?? '', y: number.yMin }));
}

// The entry number of a question or an answer of the list.
const entryOf = (text) => Number(/\d+/.exec(text)[0]);

// The sites, their server and the browser, for every test of the file;
// the tests only read the sites.
let browser;
let listDir;
let pdfDir;
let server;
const sites = {};

before(async () => {
  listDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-lists-'));
  pdfDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-pdf-'));
  const list = path.join(listDir, 'unit3.txt');
  fs.writeFileSync(list, Array.from({ length: 60 }, (_, i) => i + 1).map(
    (n) => `${n}/${wordOf(n)}/${answerOf(n)}/${n % 3 ? '名詞' : '動詞'}\r\n`).join(''));
  for (const lang of ['en', 'ja']) {
    sites[lang] = site_walk.makeSite(list, { args: ['--pages=modern', '-q', `--ui-lang=${lang}`, list], input: '' });
  }
  server = await measures.serve(sites.en.dir, 'text/html; charset=UTF-8');
  browser = await site_walk.launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  for (const site of Object.values(sites)) site.remove();
  for (const dir of [listDir, pdfDir]) if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// The English site's page `name` (with a fragment, maybe), served from a
// folder named kFolder, or opened from the site's folder.
const served = (name) => server.url(`${encodeURIComponent(kFolder)}/${name}`);
const local = (lang, name) => {
  const [file, ...rest] = name.split(/(?=[?#])/);
  return sites[lang].url(file) + rest.join('');
};

// A page of `options` (see launchBrowser) for the test `t` alone, in a
// context of its own, closed when the test ends: the tests run side by
// side, and none may see another's page, colour scheme or storage.
async function pageOf(t, options) {
  const page = await browser.newPage(options);
  t.after(() => page.context().close());
  return page;
}

describe('the sheets a teacher sets, and the QR code', () => {
  describe('printed', { skip: measures.pdfToolsMissing() || false }, () => {
    let printed = 0;
    // Prints `url` on `page` as a browser's dialog does, margins of 10 mm,
    // into a file of its own.
    async function print(page, url, format) {
      const file = path.join(pdfDir, `sheet-${++printed}.pdf`);
      // A page of its own, not a new fragment on the page before.
      await page.goto('about:blank');
      const pdf = await measures.printPdf(page, url, file, { format, margin: '10mm' });
      return { ...pdf, file, pagesRead: readWords(file) };
    }
    const kLink = 'test.html#from=1&to=40&n=20&dir=aw&v=B&key=1';

    for (const format of ['A4', 'Letter']) {
      it(`prints 20 questions of 1-40, answer first, version B, and its key on ${format}`, async (t) => {
        const pdf = await print(await pageOf(t, kDesk), served(kLink), format);
        assert.equal(pdf.pages, 2, `${format}: the sheet and its key`);
        const [sheet, key] = pdf.pagesRead.map(questionRows);
        const asked = sheet.map((row) => entryOf(row.asked));
        t.diagnostic(`${format}: entries asked ${asked.join(' ')}`);
        assert.deepEqual(sheet.map((row) => row.place), Array.from({ length: 20 }, (_, i) => i + 1));
        assert.ok(sheet.every((row) => row.asked === answerOf(entryOf(row.asked)) && row.answered === ''),
                  JSON.stringify(sheet));
        assert.equal(new Set(asked).size, 20, 'a word asked twice');
        assert.ok(asked.every((n) => n >= 1 && n <= 40), asked.join());
        // The key: the same questions in the same places, each answered.
        assert.deepEqual(key.map((row) => [row.place, row.asked, row.answered]),
                         sheet.map((row) => [row.place, row.asked, wordOf(entryOf(row.asked))]));
        const pitches = sheet.slice(1).map((row, i) => (row.y - sheet[i].y) / kMm);
        const type = pdf.smallestWord();
        t.diagnostic(`${format}: rows ${Math.min(...pitches).toFixed(2)}..${Math.max(...pitches).toFixed(2)} mm ` +
                     `apart, smallest word box ${type.toFixed(1)} pt high`);
        assert.ok(Math.min(...pitches) >= 8, `rows ${Math.min(...pitches)} mm`);
        // 10 pt type makes word boxes of about 11.6 pt.
        assert.ok(type >= 11.5, `a word ${type} pt high`);
        if (format === 'A4') {
          const image = path.join(pdfDir, 'test-sheet');
          spawnSync('pdftoppm', ['-r', '60', '-png', '-singlefile', '-f', '1', '-l', '1', pdf.file, image]);
          const dir = process.env.TANGOCHO_SCREENSHOT_DIR;
          if (dir) {
            fs.mkdirSync(dir, { recursive: true });
            fs.copyFileSync(`${image}.png`, path.join(dir, 'test-sheet.png'));
          }
        }
      });
    }

    it('gives version A another sheet than B, and the same link the same sheet', async (t) => {
      const page = await pageOf(t, kDesk);
      const questions = async (link) => questionRows((await print(page, served(link), 'A4')).pagesRead[0])
        .map((row) => row.asked);
      const versionB = await questions(kLink);
      assert.deepEqual(await questions(kLink), versionB);
      assert.notDeepEqual(await questions(kLink.replace('v=B', 'v=A')), versionB);
      // Opened from the folder, without a QR code, the same questions.
      assert.deepEqual(questionRows((await print(page, local('en', kLink), 'A4')).pagesRead[0])
        .map((row) => row.asked), versionB);
    });

    it('fits 30 questions on A4 and 28 on Letter, and repeats the head on every page', async (t) => {
      const page = await pageOf(t, kDesk);
      for (const [format, fits] of [['A4', 30], ['Letter', 28]]) {
        const one = await print(page, served(`test.html#n=${fits}&v=C`), format);
        const more = await print(page, served(`test.html#n=${fits + 10}&v=C`), format);
        t.diagnostic(`${format}: ${fits} questions on ${one.pages} page(s), ${fits + 10} on ${more.pages}`);
        assert.equal(one.pages, 1, `${format}: ${fits} questions`);
        assert.equal(questionRows(one.pagesRead[0]).length, fits);
        assert.equal(more.pages, 2, `${format}: ${fits + 10} questions`);
        for (const [i, page] of more.pagesRead.entries()) {
          const shown = new Set(page.words.map((word) => word.text));
          const head = ['unit3', 'Test', 'sheet', 'Version', 'C', 'Class', 'No.', 'Name', 'Score', 'Question',
                        'Answer'];
          assert.deepEqual(head.filter((word) => !shown.has(word)), [], `${format} page ${i + 1}`);
        }
      }
    });

    for (const format of ['A4', 'Letter']) {
      it(`prints the cards' fronts and backs by turns on ${format}, each back behind its front`, async (t) => {
        const page = await pageOf(t, kDesk);
        const pdf = await print(page, served('cards.html#from=3&to=15&label=%E5%90%8D%E8%A9%9E'), format);
        // 3 to 15 less every third (verbs): eight cards, one sheet a side.
        const entries = [4, 5, 7, 8, 10, 11, 13, 14];
        assert.equal(pdf.pages, 2, format);
        const [fronts, backs] = pdf.pagesRead;
        const box = (page, text) => {
          const found = page.words.filter((word) => word.text === text);
          assert.equal(found.length, 1, `${format}: ${text} ${found.length} times`);
          return found[0];
        };
        const centre = ({ xMin, xMax, yMin, yMax }) => ({ x: (xMin + xMax) / 2, y: (yMin + yMax) / 2 });
        // How far a box of the back stands from where the box of the front
        // lands behind it, flipped on the long edge: mm across and down.
        const offBy = (front, back) => [Math.abs(back.x - (backs.width - front.x)) / kMm,
                                        Math.abs(back.y - front.y) / kMm];
        let worst = [0, 0];
        for (const n of entries) {
          assert.ok(!fronts.words.some((word) => word.text === answerOf(n)), `${n}'s answer on the front`);
          assert.ok(!backs.words.some((word) => word.text === wordOf(n)), `${n}'s word on the back`);
          // Its number, in the front's top left corner and the back's top
          // right, and the word and the answer, each in the card's middle.
          const number = String(n).padStart(3, '0');
          const numbers = offBy(centre(box(fronts, number)), centre(box(backs, number)));
          const middles = offBy(centre(box(fronts, wordOf(n))), centre(box(backs, answerOf(n))));
          worst = [Math.max(worst[0], numbers[0], middles[0]), Math.max(worst[1], numbers[1])];
          assert.ok(Math.max(...numbers) <= 1 && middles[0] <= 1,
                    `${format}: ${n}'s back ${JSON.stringify({ numbers, middles })} mm from behind its front`);
        }
        t.diagnostic(`${format}: ${entries.length} cards, each back within ${worst[0].toFixed(2)} mm ` +
                     `across and ${worst[1].toFixed(2)} mm down of its front's place`);
        const twoSheets = await print(page, served('cards.html#to=20'), format);
        const sides = twoSheets.pagesRead.map((page) => (page.words.some((word) => /^[a-z]+\d+$/.test(word.text))
          ? 'front' : 'back'));
        assert.deepEqual(sides, ['front', 'back', 'front', 'back'], format);
      });
    }
  });

  describe('the QR code', { skip: zbarMissing() || measures.pdfToolsMissing() || false }, () => {
    it("holds the index's address, on the index's Share and on the printed handout", async (t) => {
      const page = await pageOf(t, kDesk);
      await page.goto(served('index.html'));
      const address = await page.evaluate(() => location.href);
      assert.ok(address.includes('/%E5%8D%98%E8%AA%9E%203/'), address);
      await page.getByRole('button', { name: 'Share' }).click();
      const code = page.locator('dialog svg.qr');
      const box = await code.boundingBox();
      const shot = path.join(pdfDir, 'share.png');
      await code.screenshot({ path: shot });
      t.diagnostic(`Share: a code of ${box.width} x ${box.height} px reads ${readQr(shot)}`);
      assert.equal(readQr(shot), address);
      assert.ok(box.width >= 300, `a code of ${box.width} px for a projector`);
      await page.keyboard.press('Escape');
      assert.equal(await code.isVisible(), false);

      for (const name of ['print.html', 'test.html#n=5', 'cards.html#to=4']) {
        const file = path.join(pdfDir, 'coded.pdf');
        await page.goto('about:blank');
        await measures.printPdf(page, served(name), file, { format: 'A4', margin: '10mm' });
        spawnSync('pdftoppm', ['-r', '300', '-png', '-singlefile', '-f', '1', '-l', '1', file,
                               path.join(pdfDir, 'coded')]);
        const read = readQr(path.join(pdfDir, 'coded.png'));
        t.diagnostic(`${name} printed: ${read}`);
        assert.equal(read, address, name);
      }
    });

    it('is nowhere on pages opened from a folder', async (t) => {
      const page = await pageOf(t, kDesk);
      for (const name of ['index.html', 'print.html', 'test.html#n=5', 'cards.html']) {
        await page.goto(local('en', name));
        assert.equal(await page.locator('svg.qr').count(), 0, name);
        assert.equal(await page.getByRole('button', { name: 'Share' }).count(), 0, name);
      }
    });
  });

  describe('with axe-core', () => {
    // [page, served or not, what to do first]
    const kStates = [
      ['index.html', true, (page, texts) => page.getByRole('button', { name: texts.share }).click()],
      ['print.html', true, async () => {}],
      ['test.html', false, async () => {}],
      ['test.html#from=1&to=40&n=20&dir=mix&v=B&key=1', true, async () => {}],
      ['cards.html', false, async () => {}],
      ['cards.html#from=3&to=15', true, async () => {}],
      ['test.html#from=100', false, async () => {}],
    ];
    const kTexts = { en: { share: 'Share' }, ja: { share: '共有' } };
    const servers = { en: null, ja: null };
    before(async () => {
      servers.en = server;
      servers.ja = await measures.serve(sites.ja.dir, 'text/html');
    });
    after(async () => { await servers.ja?.close(); });
    // A test for each device, language and colour scheme, on a page of its
    // own, so that they run side by side.
    for (const [where, options] of [['Pixel 7', kPhones['Pixel 7']], ['desk', kDesk]]) {
      for (const [lang, language] of [['en', 'English'], ['ja', 'Japanese']]) {
        for (const colorScheme of ['light', 'dark']) {
          it(`finds no violation on a ${where}, ${colorScheme}, in ${language}`, async (t) => {
            const page = await pageOf(t, options);
            await page.emulateMedia({ colorScheme });
            for (const [name, isServed, bring] of kStates) {
              const at = `${lang} ${colorScheme} ${name}${isServed ? ' served' : ''}`;
              await page.goto(isServed ? servers[lang].url(name) : local(lang, name));
              await bring(page, kTexts[lang]);
              const violations = await measures.axeViolations(page);
              t.diagnostic(`${at}: ${violations.length} violations`);
              assert.deepEqual(violations, [], at);
            }
          });
        }
      }
    }
  });

  describe('the form above the test sheet', () => {
    it('writes the choices into the link, and a link sets the form', async (t) => {
      const page = await pageOf(t, kDesk);
      await page.goto(sites.en.url('test.html'));
      await page.getByLabel('From No.').fill('11');
      await page.getByLabel('To No.').fill('30');
      await page.getByLabel('Questions').fill('5');
      await page.getByLabel('Direction').selectOption('aw');
      await page.getByLabel('Order').selectOption('D');
      await page.getByLabel('Add the answer key').check();
      const hash = await page.evaluate(() => location.hash);
      assert.equal(hash, '#from=11&to=30&n=5&dir=aw&v=D&key=1');
      const shown = () => page.$$eval('.quiz:not(.key) tbody tr td:nth-child(2)', (cells) => cells.map(
        (cell) => cell.textContent));
      const asked = await shown();
      assert.equal(asked.length, 5);
      assert.ok(asked.every((text) => entryOf(text) >= 11 && entryOf(text) <= 30), asked.join());
      assert.equal(await page.locator('.quiz.key').count(), 1);

      await page.goto(local('en', `test.html?again${hash}`));
      assert.deepEqual(await shown(), asked);
      assert.equal(await page.getByLabel('Order').inputValue(), 'D');
      // A hostile link is bounded, and the form shows what was taken.
      await page.goto(local('en', `test.html#n=${'9'.repeat(400)}&dir=xx&from=-${'9'.repeat(50)}`));
      assert.equal(await page.locator('.quiz tbody tr').count(), 60);
      assert.equal(await page.getByLabel('Questions').inputValue(), '100000');
      assert.equal(await page.getByLabel('Direction').inputValue(), 'wa');
    });
  });

  describe('a long list', () => {
    let long;
    before(() => {
      const list = path.join(listDir, 'long.txt');
      fs.writeFileSync(list, Array.from({ length: 1203 }, (_, i) => `${i + 1}/${wordOf(i + 1)}/${answerOf(i + 1)}/n\n`)
        .join(''));
      long = site_walk.makeSite(list, { args: ['--pages=modern', '-q', '--ui-lang=en', list], input: '' });
    });
    after(() => long?.remove());

    it('holds every entry once over the parts of each sheet, without the script', async (t) => {
      const page = await pageOf(t, { ...kDesk, javaScriptEnabled: false });
      for (const [stem, cells] of [['print', 'tbody td:first-child'], ['test', 'tbody td:first-child'],
                                   ['cards', '.cardsheet:not(.back) .cardcell small:first-child']]) {
        await page.goto(long.url(`${stem}.html`));
        const parts = await page.$$eval('nav.parts a', (links) => links.map(
          (a) => [a.textContent, a.getAttribute('href')]));
        assert.deepEqual(parts, [['001\u2013500', `${stem}.html`], ['501\u20131000', `${stem}-2.html`],
                                 ['1001\u20131203', `${stem}-3.html`]], stem);
        const seen = [];
        const sizes = [];
        for (const [, name] of parts) {
          await page.goto(long.url(name));
          seen.push(...await page.$$eval(cells, (found) => found.map((cell) => Number(cell.textContent))));
          sizes.push(fs.statSync(path.join(long.dir, name)).size);
        }
        t.diagnostic(`${stem}: parts of ${sizes.join(', ')} bytes`);
        assert.deepEqual(seen, Array.from({ length: 1203 }, (_, i) => i + 1), stem);
      }
    });

    it('sets a test from any entry of the list on its first part, 500 questions at most', async (t) => {
      const page = await pageOf(t, kDesk);
      for (const name of ['test.html', 'cards.html']) {
        await page.goto(long.url(name));
        assert.equal(await page.locator('.quiz:not(.key) tbody tr, .cardsheet:not(.back) .cardcell small:first-child')
          .count(), 500, name);
        assert.equal(await page.locator('p.none').textContent(),
                     'The first 500 of 1203 words: choose a range for the others.', name);
      }
      await page.goto(`${long.url('test.html')}#from=1001&n=5&v=A`);
      const asked = await page.$$eval('.quiz tbody td:nth-child(2)', (cells) => cells.map(
        (cell) => cell.textContent));
      assert.equal(asked.length, 5);
      assert.ok(asked.every((word) => entryOf(word) >= 1001 && word === wordOf(entryOf(word))), asked.join());
    });
  });

});

// Last, once every page above has loaded.
describe('the network', () => {
  it('was asked for nothing outside the sites', () => {
    assert.deepEqual(browser.outsideRequests, []);
  });
});
