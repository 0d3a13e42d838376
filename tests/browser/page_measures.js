// Measures of a page as a person meets it, taken in Chromium: on a phone
// (zoom, sideways scrolling, type sizes, the size of what a thumb taps),
// by axe-core's accessibility rules, printed to PDF and read back with
// poppler, and served over HTTP as a web server would send it.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { devices } = require('playwright-core');

// Phones as Chromium emulates them (its size in CSS pixels, density,
// touch and user agent), for launchBrowser()'s newPage(). The 320 x 568
// one is the narrowest screen still in use (the first iPhone SE's).
function phone(name) {
  const { defaultBrowserType, ...options } = devices[name];
  return options;
}
const kPhones = {
  'iPhone 13': phone('iPhone 13'),
  'Pixel 7': phone('Pixel 7'),
  '320x568': { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2,
               isMobile: true, hasTouch: true },
};
const kDesk = { viewport: { width: 1280, height: 800 } };

// The smallest target a finger hits reliably, in CSS pixels (WCAG 2.5.5's
// 44 x 44, beyond 2.2's 24 x 24 minimum).
const kThumb = 44;

// What a phone learner meets on the page now: the zoom, the page's width
// beside the window's, the computed font sizes of the word (main h1) and
// the answer (details .ans) and whether the answer shows, and every
// visible link or control smaller than kThumb either way. It waits for a
// frame first: until the browser has drawn one, it has not found which
// lists of the index are on the screen, and a row it skips has no box.
async function measure(page) {
  await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));
  return page.evaluate((thumb) => {
    const px = (e) => (e ? parseFloat(getComputedStyle(e).fontSize) : 0);
    const answer = document.querySelector('details .ans');
    const targets = Array.from(
      document.querySelectorAll('a[href], summary, button, input, select'))
      .filter((e) => e.checkVisibility())
      .map((e) => {
        const box = e.getBoundingClientRect();
        return { what: `${e.tagName} ${e.textContent.trim().slice(0, 20)}`,
                 width: box.width, height: box.height };
      });
    return {
      scale: visualViewport.scale,
      scrollWidth: document.documentElement.scrollWidth,
      innerWidth,
      wordPx: px(document.querySelector('main h1')),
      answerPx: px(answer),
      answerShown: Boolean(answer?.checkVisibility() &&
                           answer.getBoundingClientRect().height > 0),
      targets: targets.length,
      smallestWidth: Math.min(...targets.map((t) => t.width)),
      smallestHeight: Math.min(...targets.map((t) => t.height)),
      small: targets.filter((t) => t.width < thumb || t.height < thumb),
    };
  }, kThumb);
}

// One line of what measure() found, for the test's log.
function report(facts) {
  const px = (n) => Number(n.toFixed(1));
  return `scale ${facts.scale}, ` +
    (facts.wordPx ? `word ${px(facts.wordPx)}px, ` : '') +
    (facts.answerPx ? `answer ${px(facts.answerPx)}px, ` : '') +
    `smallest of ${facts.targets} targets ` +
    `${px(facts.smallestWidth)}x${px(facts.smallestHeight)}px, ` +
    `scrollWidth ${facts.scrollWidth} of ${facts.innerWidth}`;
}

// The page of `facts` fits a phone: not zoomed, no sideways scrolling,
// every target at least kThumb square.
function expectPhoneFit(facts, at) {
  assert.equal(facts.scale, 1, `${at}: zoomed`);
  assert.ok(facts.scrollWidth <= facts.innerWidth,
            `${at}: scrollWidth ${facts.scrollWidth} > ${facts.innerWidth}`);
  expectThumbTargets(facts, at);
}

function expectThumbTargets(facts, at) {
  assert.ok(facts.targets > 0, `${at}: no link or control`);
  assert.deepEqual(facts.small, [],
                   `${at}: targets under ${kThumb} x ${kThumb} px`);
}

// axe-core's rules for WCAG 2.0, 2.1 and 2.2 A and AA, and its best
// practices.
const kAxeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
                  'best-practice'];
let axeSource;

// axe's violations on the page as it is now, as [rule, where] pairs.
async function axeViolations(page) {
  axeSource ??= fs.readFileSync(require.resolve('axe-core/axe.min.js'),
                                'utf8');
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate((values) => axe.run(document, {
    runOnly: { type: 'tag', values },
  }), kAxeTags);
  return result.violations.map(
    (v) => [v.id, v.nodes.map((n) => n.target).join(' ')]);
}

// Why PDFs cannot be read back here (poppler's pdfinfo or pdftotext
// missing), or '' where they can.
function pdfToolsMissing() {
  for (const tool of ['pdfinfo', 'pdftotext']) {
    if (spawnSync(tool, ['-v']).error) {
      return `no ${tool} on this system (Debian: poppler-utils)`;
    }
  }
  return '';
}

function run(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `${command}: ${result.error ?? ''}` +
                                 `${result.stderr}`);
  return result.stdout;
}

// Prints the page at `url` to the PDF `file` as a browser's print dialog
// does: on `format` paper ("A4", "Letter"), the page's own @page size
// ignored, with `margin` on every side (none by default). Returns what
// poppler reads back: the number of pages, the text of page n (laid out)
// or of all, and the height in pt of the smallest word box.
async function printPdf(page, url, file, { format, margin }) {
  await page.goto(url);
  await page.pdf({
    path: file, format, preferCSSPageSize: false,
    ...(margin && { margin: { top: margin, right: margin, bottom: margin,
                              left: margin } }),
  });
  return {
    pages: Number(/^Pages:\s+(\d+)/m.exec(run('pdfinfo', [file]))[1]),
    text: (n) => run('pdftotext', ['-layout', '-f', String(n),
                                   '-l', String(n), file, '-']),
    allText: () => run('pdftotext', [file, '-']),
    smallestWord: () => Math.min(...Array.from(
      run('pdftotext', ['-bbox', file, '-'])
        .matchAll(/yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)"/g),
      ([, yMin, yMax]) => yMax - yMin)),
  };
}

// True when `token` stands in `text` as a whole: "答え3" is not in
// "答え36", nor "book1" in "book12".
function hasToken(text, token) {
  const escaped = token.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`(?<![\\p{L}\\p{N}])${escaped}(?![\\p{L}\\p{N}])`, 'u')
    .test(text);
}

// Serves the folder `dir` on 127.0.0.1 at a free port, its pages with the
// Content-Type `htmlType`, as a web server set up one way or another
// sends them. Returns { url(name), close() }.
async function serve(dir, htmlType) {
  const types = { '.html': htmlType, '.css': 'text/css',
                  '.js': 'text/javascript' };
  const server = http.createServer((request, response) => {
    const name = path.basename(decodeURIComponent(request.url.split('?')[0]));
    const file = path.join(dir, name || 'index.html');
    if (!fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
    });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: (name) => `http://127.0.0.1:${server.address().port}/${name}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// The fonts Chromium drew the text of the first `selector` with, as
// "family: glyphs" (from the DevTools protocol, which knows what the
// platform supplied, fallbacks included).
async function fontsOf(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument');
    const { nodeId } = await cdp.send('DOM.querySelector',
                                      { nodeId: root.nodeId, selector });
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode',
                                     { nodeId });
    return fonts.map((f) => ({ family: f.familyName, glyphs: f.glyphCount }));
  } finally {
    await cdp.detach();
  }
}

// The families of the installed fonts that cover Japanese, by fontconfig;
// null where fc-list cannot tell.
function japaneseFonts() {
  const list = spawnSync('fc-list', [':lang=ja', 'family'],
                         { encoding: 'utf8' });
  if (list.error || list.status !== 0) return null;
  return list.stdout.split('\n').filter(Boolean);
}

module.exports = {
  kPhones,
  kDesk,
  kThumb,
  measure,
  report,
  expectPhoneFit,
  expectThumbTargets,
  axeViolations,
  pdfToolsMissing,
  printPdf,
  hasToken,
  serve,
  fontsOf,
  japaneseFonts,
};
