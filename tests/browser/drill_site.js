// What the browser tests of the drill share: a Chromium of the test file's
// own, sites the program makes of lists written for a test, pages in
// contexts of their own that gather every error, stand-ins for the
// browser's speech and storage, and readers of what the word pages and the
// index show. Each test file calls useDrillBrowser() once; its folders
// and browser go when its tests end.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { after, before } = require('node:test');
const { chromium, devices } = require('playwright-core');
const { kChromium } = require('./site_walk.js');

const kExampleList = path.join(__dirname, '..', '..', 'examples', 'words-utf8.txt');
const kArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
               '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'];
const kLaptop = { viewport: { width: 1280, height: 800 } };
// The phone as Chromium emulates it: size, density, touch, user agent.
const kPixel7 = devices['Pixel 7'];
const kThumb = 44;  // CSS pixels, each way

// The example list's entries, as [number, word, answer, label].
const kExample = fs.readFileSync(kExampleList, 'utf8').split(/\r?\n/)
  .filter(Boolean).map((line) => line.split('/'));

// Forty long words of a unit, 7 of them verbs, as [number, word, answer,
// label]: on a narrow phone these are the words a row breaks first.
const kForty = [
  'environment/環境/名詞', 'responsibility/責任/名詞', 'international/国際的な/形容詞',
  'communicate/伝える/動詞', 'temperature/気温/名詞', 'unfortunately/あいにく/副詞',
  'neighborhood/近所/名詞', 'experience/経験/名詞', 'independent/独立した/形容詞',
  'appreciate/感謝する/動詞', 'opportunity/機会/名詞', 'comfortable/快適な/形容詞',
  'immediately/すぐに/副詞', 'government/政府/名詞', 'understand/理解する/動詞',
  'vocabulary/語彙/名詞', 'photograph/写真/名詞', 'dictionary/辞書/名詞',
  'particularly/特に/副詞', 'necessary/必要な/形容詞', 'recommend/勧める/動詞',
  'population/人口/名詞', 'encourage/励ます/動詞', 'information/情報/名詞',
  'electricity/電気/名詞', 'traditional/伝統的な/形容詞', 'investigate/調査する/動詞',
  'restaurant/レストラン/名詞', 'successful/成功した/形容詞', 'university/大学/名詞',
  'accidentally/偶然に/副詞', 'disappear/消える/動詞', 'celebration/お祝い/名詞',
  'convenient/便利な/形容詞', 'atmosphere/大気/名詞', 'definitely/確かに/副詞',
  'knowledge/知識/名詞', 'everything/すべて/代名詞', 'headquarters/本部/名詞',
  'strawberry/いちご/名詞',
].map((line, i) => [String(i + 1), ...line.split('/')]);

// The test file's browser and its folder for lists and sites.
const session = { browser: null, tmp: null };

// Starts Chromium before the file's tests and ends it, and removes every
// folder made, after them.
function useDrillBrowser() {
  before(async () => {
    session.tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-drill-'));
    session.browser = await chromium.launch({ executablePath: kChromium, headless: true,
                                              args: kArgs });
  });
  after(async () => {
    await session.browser?.close();
    if (session.tmp) fs.rmSync(session.tmp, { recursive: true, force: true });
  });
}

// A UTF-8 slash list of `entries` ([number, word, answer, label]) in a
// folder of its own, as `name` (the site's title is the list's name).
function writeList(entries, name = 'words.txt') {
  const file = path.join(fs.mkdtempSync(path.join(session.tmp, 'list-')), name);
  fs.writeFileSync(file, entries.map((e) => `${e.join('/')}\r\n`).join(''));
  return file;
}

// The program's modern pages of `list` in `dir` (by default a new folder),
// made again there when given: the site in a folder a person opens. The
// drill's tests read its English texts, so its pages are English unless
// `options` (more of the command line) say otherwise.
function makeSite(list, dir = fs.mkdtempSync(path.join(session.tmp, 'site-')),
                  options = ['--ui-lang=en']) {
  const program = process.env.TANGOCHO_EXE;
  assert.ok(program, 'TANGOCHO_EXE must name the program under test');
  const run = spawnSync(program, ['--pages=modern', '-q', ...options, '-o', dir, list]);
  assert.equal(run.status, 0, `${program}: ${run.stderr}`);
  return { dir, url: (name = 'index.html') => pathToFileURL(path.join(dir, name)).href };
}

// A web server on this machine's loopback for the files under `root`, at
// `port` (by default a free one); close() ends it and every connection.
async function serve(root, port = 0) {
  const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css',
                  '.js': 'text/javascript', '.png': 'image/png',
                  '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((request, response) => {
    const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'text/plain' });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const { port: bound } = server.address();
  return {
    port: bound,
    url: (relative) => `http://127.0.0.1:${bound}/${relative}`,
    // Open connections (a browser's kept-alive ones) end too, so a test
    // that failed with its browser open still ends.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Stands in for the browser's speech: one voice on the device for each
// language of `langs`, given at once or, `late`, when the page calls
// __loadVoices() (as Chromium gives its voices); what is spoken lands in
// __spoken.
function fakeSpeech({ langs, late = true }) {
  const voices = langs.map((lang) => ({ name: `stub ${lang}`, lang, localService: true,
                                        default: false, voiceURI: `stub-${lang}` }));
  let loaded = !late;
  window.__spoken = [];
  speechSynthesis.getVoices = () => (loaded ? voices : []);
  speechSynthesis.speak = (u) => window.__spoken.push({ text: u.text, lang: u.lang,
                                                        voice: u.voice?.name });
  speechSynthesis.cancel = () => {};
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; }
  };
  window.__loadVoices = () => {
    loaded = true;
    speechSynthesis.dispatchEvent(new Event('voiceschanged'));
  };
}

// localStorage as a private window or a strict file: page has it: its very
// name throws.
function refuseStorage() {
  Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
  });
}

// A page in a browser context of its own (its own storage), with every
// console error and uncaught exception of every page it shows kept in
// `errors`; but for the favicon Chromium asks a web server for, which the
// sites do not have. `pageErrors` keeps the exceptions themselves.
async function openPage(options = kLaptop, { init = [] } = {}) {
  const context = await session.browser.newContext(options);
  for (const [script, arg] of init) await context.addInitScript(script, arg);
  const page = await context.newPage();
  const errors = [];
  const pageErrors = [];
  watchErrors(page, errors, pageErrors);
  return { page, context, errors, pageErrors };
}

// Gathers the console errors and uncaught exceptions of `page`.
function watchErrors(page, errors, pageErrors = []) {
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.location().url.endsWith('/favicon.ico')) {
      errors.push(`${page.url()}: ${m.text()}`);
    }
  });
  page.on('pageerror', (e) => {
    errors.push(`${page.url()}: ${e.message}`);
    pageErrors.push(e);
  });
}

// Does `act` and waits for the page it leads to.
async function loads(page, act) {
  await Promise.all([page.waitForEvent('load'), act()]);
}

// What a drill's word page shows: its file, the word, the place "k / n",
// whether the answer is open and the marks show, and their boxes.
function readCard(page) {
  return page.evaluate(() => {
    const shown = (e) => Boolean(e?.checkVisibility());
    const box = (e) => e && ((r) => ({ width: r.width, height: r.height }))(e.getBoundingClientRect());
    const buttons = Array.from(document.querySelectorAll('.marks button'));
    return {
      file: location.pathname.split('/').pop(),
      hash: location.hash,
      word: document.querySelector('h1').textContent,
      place: document.querySelector('header span')?.textContent ?? '',
      open: document.querySelector('details').open,
      marks: buttons.filter(shown).map((b) => b.textContent),
      markBoxes: buttons.filter(shown).map(box),
    };
  });
}

// What the index shows of the marks: the drill buttons shown, the summary
// line, the tools' message and each row's state, which the style sheet
// writes at the row's end (undefined where it writes none), by its word.
function readIndex(page) {
  return page.evaluate(() => {
    const stateOf = (link) => {
      const content = getComputedStyle(link, '::after').content;
      return content.startsWith('"') ? JSON.parse(content) : undefined;
    };
    return {
      buttons: Array.from(document.querySelectorAll('header nav button'))
        .filter((b) => b.checkVisibility()).map((b) => b.textContent),
      done: document.querySelector('.done')?.textContent ?? '',
      message: document.querySelector('.message')?.textContent ?? '',
      states: Object.fromEntries(Array.from(document.querySelectorAll('main li'),
        (li) => [li.querySelector('b').textContent, stateOf(li.querySelector('a'))])),
    };
  });
}

// The text of the index's button that starts with `start` ("Today",
// "Review missed"), from readIndex().buttons, or undefined.
const buttonOf = (index, start) => index.buttons.find((text) => text.startsWith(start));

// Rows by state, from readIndex().states.
const withState = (states, state) =>
  Object.keys(states).filter((word) => states[word] === state).sort();

// The key the site of the page now shown keeps its marks under (its
// folder), and the one the scripts before kept them under (its folder
// and title).
const siteKeyOf = (page) => page.evaluate(
  () => `tangocho ${location.href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '')}`);
const earlierSiteKeyOf = async (page) =>
  `${await siteKeyOf(page)} ${await page.evaluate(() => document.body.dataset.title)}`;

// Starts a drill in list order from the index and marks its first words
// as `marks` says ('x' missed, 'o' knew it), then goes to the index (where
// the last mark has not led already).
async function markInOrder(page, site, marks) {
  await page.goto(site.url());
  await loads(page, () => page.getByRole('button', { name: 'Start in order' }).click());
  for (const m of marks) {
    await page.locator('summary').click();
    await loads(page, () => page.getByRole('button', { name: m === 'x' ? 'Missed' : 'Knew it' }).click());
  }
  if (!page.url().includes('/index.html')) await loads(page, () => page.keyboard.press('i'));
}

// Presses Reset progress (named `name`) on the index and answers its
// question by `answer` ('accept' or 'dismiss'); resolves, with the
// question, once the index has done what the answer asks. The index loads
// the script that asks on the first press, so the question comes later.
async function resetProgress(page, answer = 'accept', name = 'Reset progress') {
  const asked = page.waitForEvent('dialog').then(async (dialog) => {
    await dialog[answer]();
    return dialog.message();
  });
  await page.getByRole('button', { name }).click();
  const question = await asked;
  // Runs after the task that asked, which resets before it ends.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
  return question;
}

module.exports = {
  kArgs, kExample, kForty, kLaptop, kPixel7, kThumb, session, useDrillBrowser, writeList, makeSite,
  serve, fakeSpeech, refuseStorage, openPage, watchErrors, loads, readCard, readIndex, buttonOf,
  withState, siteKeyOf, earlierSiteKeyOf, markInOrder, resetProgress,
};
