// Lists saved as today's editors and spreadsheets save them, in a real
// browser: every word and answer shows as it was written, whether the
// list was UTF-8, held characters that Shift_JIS cannot, or was a CSV
// whose cells hold mark-up characters.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after } = require('node:test');
const { describe, it } = require('./side_by_side.js');
const site_walk = require('./site_walk.js');

const kExamples = path.join(__dirname, '..', '..', 'examples');

// A list written for one test into a folder of its own.
function writeList(name, text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-list-'));
  const file = path.join(dir, name);
  fs.writeFileSync(file, text);
  return { file, remove: () => fs.rmSync(dir, { recursive: true }) };
}

// The tests run side by side, each in a Chromium of its own.
describe('Unicode lists in Chromium', () => {
  const cleanups = [];

  after(() => {
    for (const cleanup of cleanups) cleanup();
  });

  // The page of a Chromium for the test `t` alone, which ends with it.
  async function pageOf(t) {
    const browser = await site_walk.openBrowser();
    t.after(() => browser.close());
    return browser.page;
  }

  // Opens the site of `listFile` made with `args` in a Chromium for the
  // test `t` and walks it against `entries`, the texts as the list's
  // writer typed them.
  async function walk(t, listFile, args, entries) {
    const site = site_walk.makeSite(listFile, {
      args: ['--pages=classic', ...args, listFile], input: '' });
    cleanups.push(() => site.remove());
    const page = await pageOf(t);
    await site_walk.checkIndex(page, site, entries);
    await site_walk.walkSite(page, site, entries);
  }

  it('shows the UTF-8 example as written', async (t) => {
    const list = path.join(kExamples, 'words-utf8.txt');
    const entries = site_walk.readSlashList(list, 'utf-8');
    assert.equal(entries.length, 30);
    assert.equal(entries[0].answer, 'りんご');
    await walk(t, list, [], entries);
  });

  it('shows characters Shift_JIS cannot hold as written', async (t) => {
    const text = '1/café/naïve 😀/〜 ¥ ‾ −\r\n' +
                 '2/𠮷野家/～ ① Ⅰ ㈱/髙﨑\r\n';
    const list = writeList('beyond.txt', text);
    cleanups.push(list.remove);
    await walk(t, list.file, [], site_walk.readSlashList(list.file, 'utf-8'));
  });

  it('shows a JLPT deck\'s reading and meaning as the answer, never on the ' +
     'question page', async (t) => {
    const list = path.join(kExamples, 'jlpt-deck.csv');
    // word,reading,meaning,level rows, a quoted cell where one holds a comma.
    const rows = fs.readFileSync(list, 'utf-8').split('\r\n').slice(1, -1)
      .map((line) => line.match(/("[^"]*"|[^,]*)(?:,|$)/g)
        .map((cell) => cell.replace(/,$/, '').replace(/^"(.*)"$/, '$1')));
    assert.equal(rows.length, 8);
    const decks = rows.map(([word, reading, meaning], i) => ({
      number: site_walk.pageNumber(String(i + 1)), word, reading, meaning,
    }));
    const args = ['--pages=classic', '--header', '--columns=word,answer,answer,-',
                  list];
    const site = site_walk.makeSite(list, { args, input: '' });
    cleanups.push(() => site.remove());
    // The walk reads each <p>'s text, where <br> adds nothing; the level
    // is no label.
    const page = await pageOf(t);
    await site_walk.walkSite(page, site, decks.map((e) => ({
      number: e.number, word: e.word, answer: e.reading + e.meaning,
      label: '',
    })));
    for (const entry of decks) {
      await page.goto(site.url(`word-${entry.number}q.html`));
      const question = await page.evaluate(() => document.body.innerText);
      assert.ok(question.includes(entry.word), entry.word);
      assert.ok(!question.includes(entry.meaning), entry.meaning);
      assert.ok(!question.includes(entry.reading), entry.reading);
      await page.goto(site.url(`word-${entry.number}a.html`));
      const shown = await page.evaluate(() => Array.from(
        document.querySelectorAll('p'), (p) => p.innerText));
      assert.ok(shown.includes(`${entry.reading}\n${entry.meaning}`),
                `${entry.word}: ${JSON.stringify(shown)}`);
    }
  });

  it('shows CSV cells as text, mark-up characters included', async (t) => {
    const list = writeList('cells.csv',
                           '\ufeffnumber,word,answer,label\r\n' +
                           '1,A<B & C,"x < y, ""quoted"" & z",<b>\r\n' +
                           '2,and/or,"two\r\nlines",a&amp;b\r\n');
    cleanups.push(list.remove);
    await walk(t, list.file, ['-f', 'csv', '--header'], [
      { number: '001', word: 'A<B & C', answer: 'x < y, "quoted" & z',
        label: '<b>' },
      { number: '002', word: 'and/or', answer: 'two\nlines',
        label: 'a&amp;b' },
    ]);
  });
});
