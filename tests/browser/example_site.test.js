// The example list's site in a real browser: the program writes it from
// examples/words.txt, and headless Chromium opens the index and walks
// every page, as a learner would. The screenshots of the README come from
// here.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const site_walk = require('./site_walk.js');

const kExampleList = path.join(__dirname, '..', '..', 'examples', 'words.txt');

describe('the example site in Chromium', () => {
  let site;
  let entries;
  let browser;

  before(async () => {
    entries = site_walk.readSlashList(kExampleList);
    assert.equal(entries.length, 30);
    // The decoder reads the list as it was written.
    assert.equal(entries[0].answer, 'りんご');
    site = site_walk.makeSite(kExampleList);
    browser = await site_walk.openBrowser();
  });

  after(async () => {
    await browser?.close();
    site?.remove();
  });

  it('shows the index in Shift_JIS, every entry in list order', async () => {
    await site_walk.checkIndex(browser.page, site, entries,
                               { screenshot: 'index.png' });
  });

  it('walks ANSWER and NEXT through the list in order', async () => {
    await site_walk.walkSite(browser.page, site, entries, {
      screenshots: { question: 'question.png', answer: 'answer.png' },
    });
  });
});
