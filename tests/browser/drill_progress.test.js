// Progress that moves, in Chromium: Save progress on file: pages, Load
// progress on the same site served from http://127.0.0.1 in a browser
// context of its own (another device, as far as storage goes), every mark
// restored; a file of another site's title asked about first; and a file
// that is no progress file refused with a message; under axe-core.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('./side_by_side.js');
const {
  kLaptop, session, useDrillBrowser, writeList, makeSite, serve, openPage, loads, readIndex,
  buttonOf, markInOrder,
} = require('./drill_site.js');
const { axeViolations } = require('./page_measures.js');

useDrillBrowser();

// Noon in Tokyo on a day counted from the test's first, 2025-03-10.
const midday = (day) => new Date(Date.UTC(2025, 2, 10 + day, 3));
const kTokyo = { ...kLaptop, timezoneId: 'Asia/Tokyo' };
const kWords = Array.from({ length: 12 }, (_, i) => [String(i + 1), `w${i + 1}`, `a${i + 1}`, 'n']);

// Clicks Load progress and gives the browser `file` (a path, or a name
// and its text).
async function loadFile(page, file) {
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    page.getByRole('button', { name: 'Load progress' }).click(),
  ]);
  await chooser.setFiles(file);
}

// The message Load progress leaves, once there is one.
async function messageOf(page) {
  await page.waitForFunction(() => document.querySelector('.message').textContent !== '');
  return page.locator('.message').textContent();
}

// The file's tests run side by side, each on a page of its own.
describe('the progress files', () => {
  describe('Save progress and Load progress', () => {
    it('carry every mark from a file: site to the same site on a server', async (t) => {
      const parent = fs.mkdtempSync(path.join(session.tmp, 'moved-'));
      const site = makeSite(writeList(kWords, 'unit 1.txt'), path.join(parent, 'unit1'));
      const server = await serve(parent);
      // Closed even when a check fails, so the test ends.
      t.after(() => server.close());
      const saved = await openPage(kTokyo);
      let { page } = saved;
      await page.clock.setFixedTime(midday(0));
      await markInOrder(page, site, ['o', 'x', 'o', 'o', 'x', 'o', 'o', 'o']);
      // Two days on, the words due again and two new ones.
      await page.clock.setFixedTime(midday(2));
      await page.goto(site.url());
      await loads(page, () => page.keyboard.press('t'));
      for (const mark of ['o', 'x', 'o', 'o']) {
        await page.keyboard.press(' ');
        await loads(page, () => page.keyboard.press(mark));
      }
      await page.goto(site.url());
      const before = await readIndex(page);
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Save progress' }).click(),
      ]);
      assert.equal(download.suggestedFilename(), 'unit 1 progress 2025-03-12.json');
      const file = path.join(parent, download.suggestedFilename());
      await download.saveAs(file);
      const progress = JSON.parse(fs.readFileSync(file, 'utf8'));
      t.diagnostic(`${fs.statSync(file).size} bytes for ${Object.keys(progress.words).length} words`);
      assert.deepEqual([progress.tangocho, progress.title, progress.saved],
                       ['progress', 'unit 1', '2025-03-12']);
      assert.deepEqual(Object.keys(progress.words).sort(),
                       ['w1', 'w10', 'w2', 'w3', 'w4', 'w5', 'w6', 'w7', 'w8', 'w9']);
      assert.deepEqual(saved.errors, []);
      await saved.context.close();

      const served = await openPage(kTokyo);
      page = served.page;
      await page.clock.setFixedTime(midday(2));
      await page.goto(server.url('unit1/index.html'));
      assert.equal(Object.values((await readIndex(page)).states).every((state) => state === 'new'), true);
      await loadFile(page, file);
      assert.equal(await messageOf(page), 'Progress loaded. Words updated: 10.');
      let after = await readIndex(page);
      assert.deepEqual(after.states, before.states);
      // The drill left part way stays with the browser it was left in; a
      // served index has Share besides.
      assert.deepEqual(after.buttons.filter((text) => text !== 'Share'),
                       before.buttons.filter((text) => !text.startsWith('Continue')));
      // Kept over a reload; loaded again, nothing is newer.
      await page.reload();
      assert.deepEqual((await readIndex(page)).states, before.states);
      await loadFile(page, file);
      assert.equal(await messageOf(page), 'Progress loaded. Words updated: 0.');
      // A mark made here later stays when the older file comes in again.
      await page.clock.setFixedTime(midday(3));
      await page.goto(server.url('unit1/word-002.html'));
      await page.keyboard.press(' ');
      await loads(page, () => page.keyboard.press('o'));
      await page.goto(server.url('unit1/index.html'));
      await loadFile(page, file);
      assert.equal(await messageOf(page), 'Progress loaded. Words updated: 0.');
      after = await readIndex(page);
      assert.equal(after.states.w2, 'knew it');
      assert.deepEqual(served.errors, []);
      await served.context.close();
    });

    it('asks before taking the marks of another title, and refuses a file that is none', async (t) => {
      const site = makeSite(writeList(kWords.slice(0, 4)), undefined, ['--ui-lang=en', '--title=Unit 2']);
      const { page, context, errors } = await openPage(kTokyo);
      await page.clock.setFixedTime(midday(0));
      await page.goto(site.url());
      const other = { tangocho: 'progress', title: 'Unit 1', saved: '2025-03-10',
                      words: { w1: { s: 3, d: 5, t: 20157, f: 20157, n: 1, x: 1 } } };
      const file = { name: 'unit 1.json', mimeType: 'application/json',
                     buffer: Buffer.from(JSON.stringify(other)) };
      const questions = [];
      for (const answer of ['dismiss', 'accept']) {
        const asked = page.waitForEvent('dialog').then((dialog) => {
          questions.push(dialog.message());
          return dialog[answer]();
        });
        await loadFile(page, file);
        await asked;
        if (answer === 'dismiss') {
          assert.equal((await readIndex(page)).states.w1, 'new', 'nothing taken');
        }
      }
      assert.deepEqual(questions, Array(2).fill('This progress was saved from \u201cUnit 1\u201d. ' +
                                                'Add it to this site\u2019s marks?'));
      assert.equal(await messageOf(page), 'Progress loaded. Words updated: 1.');
      assert.equal((await readIndex(page)).states.w1, 'missed');

      for (const [name, text] of [['notes.txt', 'hello'], ['site.json', '{"w":{"w1":{"s":3}}}'],
                                  ['empty.json', '']]) {
        await page.evaluate(() => { document.querySelector('.message').textContent = ''; });
        await loadFile(page, { name, mimeType: 'application/json', buffer: Buffer.from(text) });
        assert.equal(await messageOf(page), 'This is not a progress file.', name);
      }
      assert.equal((await readIndex(page)).states.w1, 'missed');
      assert.equal(buttonOf(await readIndex(page), 'Today'), 'Today (3)');
      assert.deepEqual(errors, []);
      // axe reads the style sheets itself, by requests file: pages refuse,
      // which the console logs: those errors are not the pages'.
      for (const colorScheme of ['light', 'dark']) {
        await page.emulateMedia({ colorScheme });
        const violations = await axeViolations(page);
        t.diagnostic(`the index with its message, ${colorScheme}: ${violations.length} violations`);
        assert.deepEqual(violations, [], colorScheme);
      }
      await context.close();
    });
  });
});
