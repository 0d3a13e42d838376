// Sites that tangocho writes, opened in headless Chromium as a person
// opens them from the disk, and checked against texts read from the word
// list apart from the program: what the browser decoded, the links it
// followed when clicked, and the style sheet's effect.
//
// A test builds a site from a list with makeSite(), reads the texts it
// expects with readSlashList() (or its own reader, for another list
// format), opens a browser with openBrowser(), and runs checkIndex() and
// walkSite() over them. A test that needs pages of several kinds (phones,
// script off, dark) starts one Chromium with launchBrowser() and opens a
// page of each kind in it.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

// Debian's Chromium; playwright-core downloads no browser of its own.
const kChromium = '/usr/bin/chromium';
// Without the background networking flags, the browser's own connections
// are refused many times over on a machine with no network.
const kChromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
// The width of the window, in CSS pixels, and so of the screenshots.
const kWidth = 616;
const kFooter = 'ほしぞら式HTML英単語帳 version 1.00';

// A folder of pages the program wrote.
class Site {
  constructor(dir) {
    this.dir = dir;
    this.files = new Set(fs.readdirSync(dir));
  }

  // The file: URL of the page `name`, as the browser writes it.
  url(name) {
    return pathToFileURL(path.join(this.dir, name)).href;
  }

  remove() {
    fs.rmSync(this.dir, { recursive: true, force: true });
  }
}

// Runs the program under test (TANGOCHO_EXE) in a fresh temporary folder
// with `args` on its command line and `input` on its standard input (by
// default the list's name and a line end, as typed at its prompt), and
// returns the site it wrote there. Fails unless the run ends with 0.
function makeSite(listFile, { args = [], input = `${listFile}\n` } = {}) {
  const program = process.env.TANGOCHO_EXE;
  assert.ok(program, 'TANGOCHO_EXE must name the program under test');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-site-'));
  const run = spawnSync(program, args, { cwd: dir, input });
  if (run.status !== 0) fs.rmSync(dir, { recursive: true, force: true });
  assert.equal(run.status, 0,
               `${program} ended with ${run.status ?? run.signal}: ` +
               `${run.stderr}`);
  return new Site(dir);
}

// A number as the pages show it: C's "%03d" of what atoi reads.
function pageNumber(field) {
  const n = Number.parseInt(field, 10) || 0;
  const digits = String(Math.abs(n)).padStart(n < 0 ? 2 : 3, '0');
  return n < 0 ? `-${digits}` : digits;
}

// The entries of a list whose every line is "number/word/answer/label"
// and a CR LF, read apart from the program; the texts are decoded from
// `encoding` by the WHATWG decoder, as browsers decode pages (for
// Shift_JIS that is code page 932's mapping, where 81 60 is U+FF5E).
function readSlashList(listFile, encoding = 'shift_jis') {
  const text = new TextDecoder(encoding).decode(fs.readFileSync(listFile));
  const lines = text.split('\r\n');
  if (lines.at(-1) === '') lines.pop();
  return lines.map((line) => {
    const [number, word, answer, label] = line.split('/');
    return { number: pageNumber(number), word, answer, label };
  });
}

// Chromium with a fresh profile and one page kWidth pixels wide.
// Returns { page, close }; close() ends the browser and removes the
// profile.
async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tangocho-profile-'));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: kChromium,
      headless: true,
      args: kChromiumArgs,
      viewport: { width: kWidth, height: 600 },
      deviceScaleFactor: 1,
    });
  } catch (error) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const page = context.pages()[0] ?? await context.newPage();
  return {
    page,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One Chromium for a whole test file, where pages of several kinds are
// needed: newPage(options) opens a page in a context of its own (its own
// storage, and the device, colour scheme or script setting of `options`,
// as playwright's browser.newContext takes them). Every request a page
// makes for something other than a file or this machine's loopback
// server is kept in outsideRequests: the sites must work offline.
// close() ends the browser.
async function launchBrowser() {
  const browser = await chromium.launch({
    executablePath: kChromium,
    headless: true,
    args: kChromiumArgs,
  });
  const outsideRequests = [];
  return {
    outsideRequests,
    newPage: async (options = {}) => {
      const context = await browser.newContext(options);
      context.on('request', (request) => {
        if (!/^(file:|http:\/\/127\.0\.0\.1[:/])/.test(request.url())) {
          outsideRequests.push(request.url());
        }
      });
      return context.newPage();
    },
    close: () => browser.close(),
  };
}

// What the page shows, as the browser decoded and laid it out: each <p>'s
// text (with no last LF), each link's text and target, and the computed
// font sizes of .bigword (empty where there is none) and the first <p>.
function readPage(page) {
  return page.evaluate(() => {
    const shown = (e) => e.textContent.replace(/\n$/, '');
    const word = document.querySelector('.bigword');
    return {
      url: location.href,
      charset: document.characterSet,
      paragraphs: Array.from(document.querySelectorAll('p'), shown),
      links: Array.from(document.links, (a) => [shown(a), a.href]),
      wordSize: word ? getComputedStyle(word).fontSize : '',
      textSize: getComputedStyle(document.querySelector('p')).fontSize,
    };
  });
}

// Clicks the link that reads `text`, as a person would (or taps it, with
// `tap`, on a page of a touch screen), and waits until the page it leads
// to has loaded. Fails if no link, or more than one, reads so.
async function follow(page, text, { tap = false } = {}) {
  const link = page.getByRole('link', { name: text, exact: true });
  await Promise.all([
    page.waitForEvent('load'),
    tap ? link.tap() : link.click(),
  ]);
}

// Every link of `facts` (from readPage) leads to a file of `site`.
function expectLinksNameSiteFiles(site, facts) {
  const prefix = `${pathToFileURL(site.dir).href}/`;
  for (const [text, target] of facts.links) {
    const name = target.startsWith(prefix) ? target.slice(prefix.length) : '';
    assert.ok(site.files.has(decodeURIComponent(name)),
              `${facts.url}: ${text} -> ${target} names no file of the site`);
  }
}

// Saves a PNG image of the page as `name` in TANGOCHO_SCREENSHOT_DIR (if
// set): kWidth pixels wide and as high as what the page shows, with a
// margin of 8 pixels below. (Pages without a doctype are laid out in
// quirks mode, where the body always fills the window, so its own height
// tells nothing.) With `screen`, the window just as it is instead, as a
// phone's screen shows it, one image pixel to a CSS pixel so that the
// image is as wide as the phone is in CSS pixels, whatever its density.
async function saveScreenshot(page, name, { screen = false } = {}) {
  const dir = process.env.TANGOCHO_SCREENSHOT_DIR;
  if (!dir) return;
  if (screen) {
    fs.mkdirSync(dir, { recursive: true });
    await page.screenshot({ path: path.join(dir, name), scale: 'css' });
    return;
  }
  const height = await page.evaluate(() => {
    const bottoms = Array.from(document.body.children,
                               (e) => e.getBoundingClientRect().bottom);
    return Math.ceil(Math.max(0, ...bottoms)) + 8;
  });
  const viewport = page.viewportSize();
  await page.setViewportSize({ width: kWidth, height });
  fs.mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: path.join(dir, name) });
  await page.setViewportSize(viewport);
}

const questionPage = (entry) => `word-${entry.number}q.html`;
const answerPage = (entry) => `word-${entry.number}a.html`;

// Opens the index of `site` and checks it against `entries` (in list
// order): decoded as `charset`, the title line and every entry's number,
// each a link to that entry's question page, and the style sheet's text
// size. Saves it as `screenshot` if given.
async function checkIndex(page, site, entries,
                          { charset = 'Shift_JIS', screenshot } = {}) {
  await page.goto(site.url('index.html'));
  const index = await readPage(page);
  assert.equal(index.charset, charset);
  assert.deepEqual(index.paragraphs,
                   [kFooter, ...entries.map((entry) => entry.number)]);
  assert.deepEqual(index.links, entries.map(
      (entry) => [entry.number, site.url(questionPage(entry))]));
  expectLinksNameSiteFiles(site, index);
  assert.equal(index.textSize, '12px');  // from the style sheet's p rule
  if (screenshot) await saveScreenshot(page, screenshot);
}

// From the first question page of `site`, clicks ANSWER then NEXT through
// every entry of `entries` in list order, checking every text and link of
// each page on the way (decoded as `charset`); the last answer page has
// NEXT without a link, and its TOP leads back to the index. Saves the
// first question and answer pages as screenshots.question and
// screenshots.answer if given.
async function walkSite(page, site, entries,
                        { charset = 'Shift_JIS', screenshots = {} } = {}) {
  await page.goto(site.url(questionPage(entries[0])));
  for (const [i, entry] of entries.entries()) {
    const at = `entry ${entry.number} (line ${i + 1})`;
    const next = entries[i + 1];

    const question = await readPage(page);
    assert.equal(question.url, site.url(questionPage(entry)), at);
    assert.equal(question.charset, charset, at);
    assert.deepEqual(question.paragraphs,
                     [entry.number, entry.label, entry.word, 'ANSWER',
                      kFooter], at);
    assert.deepEqual(question.links,
                     [['ANSWER', site.url(answerPage(entry))]], at);
    expectLinksNameSiteFiles(site, question);
    assert.equal(question.wordSize, '48px', at);  // 36pt, from the style sheet
    if (i === 0 && screenshots.question) {
      await saveScreenshot(page, screenshots.question);
    }

    await follow(page, 'ANSWER');
    const answer = await readPage(page);
    assert.equal(answer.url, site.url(answerPage(entry)), at);
    assert.equal(answer.charset, charset, at);
    assert.deepEqual(answer.paragraphs,
                     [entry.number, entry.label, entry.word, 'NEXT | TOP',
                      kFooter, 'Ans.', entry.answer, '\u3000'], at);
    const links = [['TOP', site.url('index.html')]];
    if (next) links.unshift(['NEXT', site.url(questionPage(next))]);
    assert.deepEqual(answer.links, links, at);
    expectLinksNameSiteFiles(site, answer);
    assert.equal(answer.wordSize, '48px', at);
    if (i === 0 && screenshots.answer) {
      await saveScreenshot(page, screenshots.answer);
    }

    if (next) await follow(page, 'NEXT');
  }
  await follow(page, 'TOP');
  const index = await readPage(page);
  assert.equal(index.url, site.url('index.html'));
  assert.equal(index.paragraphs[0], kFooter);
}

module.exports = {
  kChromium,
  makeSite,
  readSlashList,
  pageNumber,
  openBrowser,
  launchBrowser,
  follow,
  saveScreenshot,
  checkIndex,
  walkSite,
};
