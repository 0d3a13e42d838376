// The site offline once visited, in Chromium: served from this machine
// (where browsers allow a service worker), opened once, then with the
// network gone (the context offline and the server stopped): a drill with
// its marks, a site made again and shown at the next visit, a large
// site's visited pages and a drill's next ones, and the page that says
// one was not kept. Also the manifest and icons a phone adds to its home
// screen, as Chromium reads them, and no worker on file: or on a plain
// http server elsewhere.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('./side_by_side.js');
const { chromium } = require('playwright-core');
const { kChromium } = require('./site_walk.js');
const {
  kArgs, kForty, kPixel7, session, useDrillBrowser, writeList, makeSite, serve, openPage, loads,
  readCard, readIndex, withState,
} = require('./drill_site.js');
const { axeViolations } = require('./page_measures.js');

useDrillBrowser();

// A site of `entries` in the folder unit/ of a folder served from this
// machine: { dir, list, url(name), server }, the server started again
// on its port by restart(), stopped by stop().
async function servedSite(entries) {
  const root = fs.mkdtempSync(path.join(session.tmp, 'served-'));
  const list = writeList(entries);
  const { dir } = makeSite(list, path.join(root, 'unit'));
  const site = { dir, list, server: await serve(root) };
  site.url = (name = 'index.html') => site.server.url(`unit/${name}`);
  site.stop = () => site.server.close();
  site.restart = async () => { site.server = await serve(root, site.server.port); };
  return site;
}

// Waits until the worker of the version this site's offline.js now says
// runs the page, alone (no other installing or waiting, no other version's
// files left), and has kept every one of `names`. (Polled from here:
// waitForFunction takes the promise an async check returns for true.)
async function kept(page, site, ...names) {
  const version = /version: '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(site.dir, 'offline.js'),
                                                                'utf8'))[1];
  const allKept = () => page.evaluate(async ([files, want]) => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (navigator.serviceWorker.controller?.state !== 'activated' || registration.installing ||
        registration.waiting) return false;
    const names = await caches.keys();
    if (names.length !== 1 || !names[0].endsWith(` ${want}`)) return false;
    const cache = await caches.open(names[0]);
    const found = await Promise.all(files.map((file) => cache.match(new URL(file, location.href).href)));
    return found.every(Boolean);
  }, [names, version]);
  for (const deadline = Date.now() + 30000; !await allKept();) {
    if (Date.now() > deadline) throw new Error(`not kept: ${names.join(' ')}`);
    await page.waitForTimeout(200);
  }
}

// The names of the word pages 1 to `count`.
const pageNames = (count) => Array.from({ length: count },
  (_, i) => `word-${String(i + 1).padStart(3, '0')}.html`);

async function goOffline(context, site) {
  await context.setOffline(true);
  await site.stop();
}

async function goOnline(context, site) {
  await site.restart();
  await context.setOffline(false);
}

// The file's tests run side by side, each on a page of its own.
describe('the site offline', () => {
  describe('a site visited once, then offline', () => {
    it('drills 20 words with marks, and shows a site made again at the next visit', async (t) => {
      const site = await servedSite(kForty.slice(0, 20));
      const { page, context, errors } = await openPage(kPixel7);
      await page.goto(site.url());
      await kept(page, site, ...pageNames(20));

      await goOffline(context, site);
      await page.reload();
      await loads(page, () => page.getByRole('button', { name: 'Start in order' }).tap());
      for (let i = 0; i < 20; i++) {
        const card = await readCard(page);
        assert.equal(card.place, `${i + 1} / 20`, 'offline');
        await page.locator('summary').tap();
        await loads(page, () => page.getByRole('button', { name: i % 5 ? 'Knew it' : 'Missed' }).tap());
      }
      const index = await readIndex(page);
      assert.equal(index.done, 'Drill done: 16 knew it, 4 missed, of 20.');
      assert.deepEqual(withState(index.states, 'missed'),
                       ['environment', 'unfortunately', 'opportunity', 'vocabulary'].sort());
      t.diagnostic('20 words drilled offline, every mark kept');

      // The teacher adds a word and makes the site again; online, the next
      // visit shows it, and the new word's page is then kept too.
      fs.appendFileSync(site.list, '21/zebra/しまうま/名詞\r\n');
      makeSite(site.list, site.dir);
      await goOnline(context, site);
      await page.goto(site.url());
      assert.equal(await page.locator('main li').last().locator('b').textContent(), 'zebra');
      await kept(page, site, 'word-021.html');
      await goOffline(context, site);
      await page.goto(site.url('word-021.html'));
      assert.equal((await readCard(page)).word, 'zebra');
      await page.goto(site.url());
      assert.equal((await readIndex(page)).states.zebra, 'new');
      assert.deepEqual(errors, []);
      await context.close();
    });

    it("keeps a large site's pages visited and a drill's next ones, and says when one was not kept", async (t) => {
      const entries = Array.from({ length: 2001 }, (_, i) => [String(i + 1), `word${i + 1}`, `答え${i + 1}`, '名詞']);
      const site = await servedSite(entries);
      const { page, context, errors } = await openPage(kPixel7);
      await page.goto(site.url());
      await kept(page, site, 'index.html');
      await loads(page, () => page.getByRole('button', { name: 'Start in order' }).tap());
      await kept(page, site, ...pageNames(201));
      const pagesKept = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).filter((request) => /\/word-\d+\.html$/.test(request.url)).length;
      });
      t.diagnostic(`2,001 words: ${pagesKept} word pages kept after the first of a drill in order`);
      assert.equal(pagesKept, 201);

      await goOffline(context, site);
      for (let i = 0; i < 3; i++) {
        await page.locator('summary').tap();
        await loads(page, () => page.getByRole('button', { name: 'Knew it' }).tap());
      }
      assert.equal((await readCard(page)).place, '4 / 2001');
      await page.goto(site.url('word-1500.html'));
      const shown = await page.evaluate(() => ({
        title: document.title, heading: document.querySelector('h1').textContent,
        text: document.querySelector('main p').textContent,
        link: document.querySelector('main a').getAttribute('href'),
      }));
      assert.deepEqual(shown, {
        title: 'words', heading: 'words',
        text: 'This page was not kept for use offline. Open it again when online.', link: 'index.html',
      });
      for (const colorScheme of ['light', 'dark']) {
        await page.emulateMedia({ colorScheme });
        assert.deepEqual(await axeViolations(page), [], colorScheme);
      }
      await loads(page, () => page.getByRole('link', { name: 'Index' }).tap());
      assert.equal((await readIndex(page)).states.word3, 'knew it');
      assert.deepEqual(errors, []);
      await context.close();
    });
  });

  describe('the app a phone adds to its home screen', () => {
    it('has a manifest Chromium reads without a fault, its icons, and is installable', async (t) => {
      const site = await servedSite(kForty.slice(0, 5));
      const { page, context, errors } = await openPage(kPixel7);
      await page.goto(site.url());
      await kept(page, site, 'index.html');
      const cdp = await context.newCDPSession(page);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      const parsed = JSON.parse(manifest.data);
      assert.equal(parsed.name, 'words');
      assert.equal(parsed.display, 'standalone');
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      t.diagnostic(`installability errors: ${JSON.stringify(installabilityErrors)}`);
      // A context of the test's own is a private one, which Chromium does
      // not install from; nothing else may stand in the way.
      assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
      const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async ({ src }) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        return [src, bitmap.width, bitmap.height];
      })), parsed.icons);
      assert.deepEqual(sizes, [['icon-192.png', 192, 192], ['icon-512.png', 512, 512],
                               ['icon-512.png', 512, 512]]);
      assert.deepEqual(errors, []);
      await site.stop();
      await context.close();
    });
  });
});

// Alone, once the tests above have ended: it gives a worker 500 ms to
// register, and one that registers late on a busy machine must not pass
// for none.
describe('where no worker may run', { concurrency: 1 }, () => {
  it('registers none on file:, nor on a plain http server elsewhere', async () => {
    const site = await servedSite(kForty.slice(0, 5));
    const { page, context, errors } = await openPage(kPixel7);
    await page.goto(`file://${path.join(site.dir, 'index.html')}`);
    await page.goto(`file://${path.join(site.dir, 'word-002.html')}#o=1-5&s=a`);
    await page.waitForTimeout(500);
    assert.deepEqual(context.serviceWorkers(), []);
    assert.deepEqual(errors, []);
    await context.close();

    // Another host over plain http: no secure context, no worker.
    const browser = await chromium.launch({
      executablePath: kChromium, headless: true,
      args: [...kArgs, '--host-resolver-rules=MAP tangocho.test 127.0.0.1'],
    });
    try {
      const plain = await browser.newContext(kPixel7);
      const other = await plain.newPage();
      await other.goto(`http://tangocho.test:${site.server.port}/unit/index.html`);
      await other.waitForTimeout(500);
      assert.equal(await other.evaluate(() => window.isSecureContext), false);
      assert.deepEqual(plain.serviceWorkers(), []);
      assert.equal(await other.locator('main li').count(), 5);
    } finally {
      await browser.close();
      await site.stop();
    }
  });
});
