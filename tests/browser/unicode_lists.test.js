// Lists saved as today's editors and spreadsheets save them, in a real
// browser: every word and answer shows as it was written, whether the
// list was UTF-8, held characters that Shift_JIS cannot, or was a CSV
// whose cells hold mark-up characters.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const site_walk = require('./site_walk.js');

const kExamples = path.join(__dirname, '..', '..', 'examples');

// A list written for one test into a folder of its own.
function writeList(name, text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-list-'));
  const file = path.join(dir, name);
  fs.writeFileSync(file, text);
  return { file, remove: () => fs.rmSync(dir, { recursive: true }) };
}

describe('Unicode lists in Chromium', () => {
  let browser;
  const cleanups = [];

  before(async () => {
    browser = await site_walk.openBrowser();
  });

  after(async () => {
    await browser?.close();
    for (const cleanup of cleanups) cleanup();
  });

  // Opens the site of `listFile` made with `args` and walks it against
  // `entries`, the texts as the list's writer typed them.
  async function walk(listFile, args, entries) {
    const site = site_walk.makeSite(listFile, { args: [...args, listFile],
                                                input: '' });
    cleanups.push(() => site.remove());
    await site_walk.checkIndex(browser.page, site, entries);
    await site_walk.walkSite(browser.page, site, entries);
  }

  it('shows the UTF-8 example as written', async () => {
    const list = path.join(kExamples, 'words-utf8.txt');
    const entries = site_walk.readSlashList(list, 'utf-8');
    assert.equal(entries.length, 30);
    assert.equal(entries[0].answer, 'りんご');
    await walk(list, [], entries);
  });

  it('shows characters Shift_JIS cannot hold as written', async () => {
    const text = '1/café/naïve 😀/〜 ¥ ‾ −\r\n' +
                 '2/𠮷野家/～ ① Ⅰ ㈱/髙﨑\r\n';
    const list = writeList('beyond.txt', text);
    cleanups.push(list.remove);
    await walk(list.file, [], site_walk.readSlashList(list.file, 'utf-8'));
  });

  it('shows CSV cells as text, mark-up characters included', async () => {
    const list = writeList('cells.csv',
                           '\ufeffnumber,word,answer,label\r\n' +
                           '1,A<B & C,"x < y, ""quoted"" & z",<b>\r\n' +
                           '2,and/or,"two\r\nlines",a&amp;b\r\n');
    cleanups.push(list.remove);
    await walk(list.file, ['-f', 'csv', '--header'], [
      { number: '001', word: 'A<B & C', answer: 'x < y, "quoted" & z',
        label: '<b>' },
      { number: '002', word: 'and/or', answer: 'two\nlines',
        label: 'a&amp;b' },
    ]);
  });
});
