// What stays put on a phone, measured in Chromium in CSS px: Missed, Knew
// it, Prev and Next in the same place on every word of a drill whatever
// the answer's length, clear of the answer however long; and the index's
// words whole on the narrowest phone, none broken inside where it fits
// its line. axe-core checks the states these make, light and dark.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('./side_by_side.js');
const {
  kForty, kPixel7, useDrillBrowser, writeList, makeSite, openPage, loads,
} = require('./drill_site.js');
const { axeViolations } = require('./page_measures.js');

useDrillBrowser();

const k320 = { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, isMobile: true,
               hasTouch: true };
const kPhones = [['Pixel 7', kPixel7], ['320 x 568', k320]];

// Twenty words whose answers run from one character to six lines.
const kAnswers = ['水', '環境', '走る、急ぐ', '美しい景色を見る', '図書館で本を借りる',
                  '彼は毎朝早く起きて公園を走ります。', 'a sweet fruit, red or green',
                  '責任を持って仕事を最後までやり遂げること。'.repeat(3)];
const kTwenty = kForty.slice(0, 20).map(([number, word, , label], i) =>
  [number, word, kAnswers[i % kAnswers.length], label]);

// Where the bar's controls are, and the answer's end and the marks' top
// once the page is scrolled to its foot.
function readBar(page) {
  return page.evaluate(() => {
    const box = (selector) => {
      const found = document.querySelector(selector);
      if (!found) return null;
      const { x, y, width, height } = found.getBoundingClientRect();
      return { x, y, width, height };
    };
    const bar = {
      missed: box('.marks button:first-child'), knew: box('.marks button:last-child'),
      prev: box('[rel=prev]'), next: box('[rel=next]'),
    };
    scrollTo(0, document.documentElement.scrollHeight);
    const answer = document.querySelector('.ans').getBoundingClientRect().bottom;
    const marks = document.querySelector('.marks').getBoundingClientRect().top;
    scrollTo(0, 0);
    return { bar, answer, marks, height: innerHeight };
  });
}

// The words and labels on the index that break inside where the whole
// would fit its line: each text's blank-free runs, laid out on more than
// one line though no wider than the row.
function brokenWords(page) {
  return page.evaluate(() => {
    const broken = [];
    for (const row of document.querySelectorAll('main li')) {
      const link = row.querySelector('a');
      const style = getComputedStyle(link);
      const line = link.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      for (const part of row.querySelectorAll('b, small')) {
        const text = part.firstChild;
        for (const run of text.data.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(text, run.index);
          range.setEnd(text, run.index + run[0].length);
          const rects = Array.from(range.getClientRects());
          const lines = new Set(rects.map((rect) => Math.round(rect.top))).size;
          const width = rects.reduce((sum, rect) => sum + rect.width, 0);
          if (lines > 1 && width <= line) broken.push(run[0]);
        }
      }
    }
    return broken;
  });
}

// The file's tests run side by side, each on a page of its own.
describe('a steady layout', () => {
  describe('Missed, Knew it, Prev and Next', () => {
    for (const [name, phone] of kPhones) {
      it(`stand in the same place on 20 words on a ${name}, clear of the longest answer`, async (t) => {
        const site = makeSite(writeList(kTwenty));
        const { page, context, errors } = await openPage(phone);
        await page.goto(site.url());
        await loads(page, () => page.getByRole('button', { name: 'Start in order' }).tap());
        const bars = [];
        for (let i = 0; i < 20; i++) {
          await page.locator('summary').tap();
          const { bar, answer, marks, height } = await readBar(page);
          bars.push(bar);
          assert.ok(answer <= marks, `word ${i + 1}: the answer ends at ${answer}, the marks start at ${marks}`);
          assert.ok(bar.next.y + bar.next.height <= height, `word ${i + 1}: Next ends below the screen`);
          await loads(page, () => page.getByRole('button', { name: 'Knew it' }).tap());
        }
        // Where each stands on the first word that has it (the drill's first
        // has no Prev).
        const places = {};
        for (const [i, bar] of bars.entries()) {
          for (const [control, box] of Object.entries(bar)) {
            if (!box) continue;
            const place = (places[control] ??= box);
            assert.ok(Math.abs(box.x - place.x) <= 1 && Math.abs(box.y - place.y) <= 1,
                      `word ${i + 1}: ${control} at ${JSON.stringify(box)}, not ${JSON.stringify(place)}`);
          }
        }
        assert.deepEqual(Object.keys(places).sort(), ['knew', 'missed', 'next', 'prev']);
        t.diagnostic(`${name}: on every word, ` + Object.entries(places)
          .map(([control, { x, y }]) => `${control} at (${x}, ${y})`).join(', '));
        assert.deepEqual(errors, []);
        await context.close();
      });
    }

    // A test for each phone and colour scheme, so that they run side by
    // side.
    for (const [name, phone] of kPhones) {
      for (const colorScheme of ['light', 'dark']) {
        it(`draw no axe-core violation with the answer open on a ${name}, ${colorScheme}`, async () => {
          const site = makeSite(writeList(kTwenty));
          const { page, context } = await openPage({ ...phone, colorScheme });
          await page.goto(`${site.url('word-008.html')}#o=1-20&s=a`);
          await page.locator('summary').tap();
          assert.deepEqual(await axeViolations(page), [], `${name}, ${colorScheme}`);
          await context.close();
        });
      }
    }
  });

  describe('the index at 320 px', () => {
    for (const javaScriptEnabled of [true, false]) {
      it(`breaks no word that fits its line, script ${javaScriptEnabled ? 'on' : 'off'}`, async (t) => {
        const site = makeSite(writeList(kForty));
        const { page, context } = await openPage({ ...k320, javaScriptEnabled });
        await page.goto(site.url());
        const broken = await brokenWords(page);
        const lines = await page.evaluate(() => Array.from(document.querySelectorAll('main li'),
          (row) => Math.round(row.getBoundingClientRect().height)));
        t.diagnostic(`row heights ${Math.min(...lines)}..${Math.max(...lines)} px; broken: ${broken.length}`);
        assert.deepEqual(broken, []);
        await context.close();
      });
    }
  });
});
