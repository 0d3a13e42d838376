// Storage that refuses the drill's marks, in Chromium: filled to its quota
// (one quota for every file: site), or throwing at its very name (private
// windows, some file: pages). The drill must go on to its end with no
// error, and the learner be told once, plainly, that marks are not kept.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('./side_by_side.js');
const {
  kExample, kLaptop, useDrillBrowser, writeList, makeSite, openPage, refuseStorage, loads,
  readIndex, buttonOf, withState, resetProgress,
} = require('./drill_site.js');

useDrillBrowser();

const kNotice = 'Marks are not being saved in this browser.';

// Fills the page's storage until not one more character fits; returns
// how many characters it took.
function fillStorage(page) {
  return page.evaluate(() => {
    let stored = 0;
    for (let size = 1 << 20, n = 0; size >= 1; n++) {
      try {
        localStorage.setItem(`filler ${n}`, 'x'.repeat(size));
        stored += size;
      } catch {
        size >>= 1;
      }
    }
    return stored;
  });
}

// The notices the page shows now.
const noticesOf = (page) => page.evaluate(() => Array.from(
  document.querySelectorAll('.unsaved'), (notice) => (notice.checkVisibility() ? notice.textContent : '')));

// The file's tests run side by side, each on a page of its own.
describe('marks the browser does not keep', () => {
  describe('storage that refuses marks', () => {
    for (const refusal of ['full', 'throwing']) {
      it(`lets a drill finish and says so once, storage ${refusal}`, async (t) => {
        const site = makeSite(writeList(kExample.slice(0, 5)));
        const init = refusal === 'throwing' ? [[refuseStorage]] : [];
        const { page, context, errors } = await openPage(kLaptop, { init });
        await page.goto(site.url());
        if (refusal === 'full') t.diagnostic(`storage full at ${await fillStorage(page)} characters`);
        await loads(page, () => page.getByRole('button', { name: 'Start in order' }).click());
        const shown = [];
        for (let i = 0; i < 5; i++) {
          shown.push(await noticesOf(page));
          await page.keyboard.press(' ');
          await loads(page, () => page.keyboard.press(i % 2 ? 'o' : 'x'));
        }
        shown.push(await noticesOf(page));
        t.diagnostic(`notices on words 1-5 and the index: ${JSON.stringify(shown)}`);
        // The first mark refused is told on the next page, and then no more.
        assert.deepEqual(shown, [[], [kNotice], [], [], [], []]);
        const index = await readIndex(page);
        assert.equal(index.done, 'Drill done: 2 knew it, 3 missed, of 5.');
        assert.deepEqual(withState(index.states, 'missed'), ['apple', 'quickly', 'run']);
        assert.equal(buttonOf(index, 'Review missed'), 'Review missed (3)');

        // Reset, refused too, says so on the index.
        await resetProgress(page);
        assert.deepEqual(await noticesOf(page), [kNotice]);
        assert.deepEqual(errors, []);
        await context.close();
      });
    }
  });
});
