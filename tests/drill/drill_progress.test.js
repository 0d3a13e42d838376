// drill_progress.js's own functions under Node's test runner: progress
// files, written and read back, files that are none, and their merge into
// a site's records. The browser tests press Save, Load and Reset.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const assets = path.join(__dirname, '..', '..', 'src', 'pages', 'assets');
const progress = require(path.join(assets, 'drill_progress.js'));
const storage = require(path.join(assets, 'drill_storage.js'));
const schedule = require(path.join(assets, 'drill_schedule.js'));

const kSite = 'tangocho file:///k/unit1/';

// A record of FSRS in storage's short names, last marked on `day`.
const fsrsRecord = (day, more = {}) => ({ s: 3, d: 5, t: day, f: day, n: 1, ...more });

// A stand-in for localStorage that holds `value` as the site's.
const storeOf = (value) => ({ getItem: (key) => (key === kSite ? JSON.stringify(value) : null) });

describe('progress files', () => {
  const words = { apple: fsrsRecord(20000, { l: 'n' }), 'bank\u0000名詞': fsrsRecord(20003) };

  it('read back what was saved, and tell a title that differs', () => {
    const text = progress.progressText('Unit 1', '2025-03-10', words);
    assert.deepEqual(JSON.parse(text),
                     { tangocho: 'progress', title: 'Unit 1', saved: '2025-03-10', words });
    const same = progress.readProgress(text, 'Unit 1');
    assert.deepEqual([{ ...same.words }, same.otherTitle], [words, null]);
    assert.equal(progress.readProgress(text, 'Unit 2').otherTitle, 'Unit 1');
    assert.equal(progress.readProgress(text.replace('"title":"Unit 1",', ''), 'Unit 1').otherTitle, '');
  });

  it('carry the answer-to-word records apart, and read a file saved without them', () => {
    const reversed = { apple: fsrsRecord(20009) };
    const text = progress.progressText('Unit 1', '2025-03-10', words, reversed);
    const read = progress.readProgress(text, 'Unit 1');
    assert.deepEqual([{ ...read.words }, { ...read.aw }], [words, reversed]);
    const before = progress.readProgress(progress.progressText('Unit 1', '2025-03-10', words), 'Unit 1');
    assert.deepEqual([{ ...before.words }, { ...before.aw }], [words, {}]);
    // Each direction merges into its own records.
    const site = storage.readSite(() => storeOf({ w: { apple: fsrsRecord(20001) } }), kSite);
    assert.equal(progress.mergeProgress(site.records, read.words) +
                 progress.mergeProgress(site.aw.records, read.aw), 2);
    assert.equal(site.records.apple.t, 20001);
    assert.equal(site.aw.records.apple.t, 20009);
  });

  it('refuse a file that is no progress file', () => {
    for (const text of [
      '', 'hello', '{', '[]', 'null', '{}', '{"w":{}}', '{"tangocho":"progress"}',
      '{"tangocho":"progress","words":[]}', '{"tangocho":"other","words":{}}',
      JSON.stringify({ [kSite]: '{"w":{}}' }),
    ]) {
      assert.equal(progress.readProgress(text, 'Unit 1'), null, text);
    }
  });

  it('merge by the later review of each word, and skip what is no record', () => {
    const records = Object.assign(Object.create(null), {
      apple: fsrsRecord(20005, { n: 4 }),   // later here: kept
      book: fsrsRecord(20001, { n: 2 }),    // the same day, fewer marks: the file's
      cat: fsrsRecord(20001, { n: 3 }),     // the same day and marks: kept
      dog: fsrsRecord(20001),               // earlier here: the file's
    });
    const file = {
      apple: fsrsRecord(20002, { n: 9 }), book: fsrsRecord(20001, { n: 3 }),
      cat: fsrsRecord(20001, { n: 3, s: 99 }), dog: fsrsRecord(20004, { i: 'abc', p: fsrsRecord(1) }),
      egg: { b: 2, t: 20000 }, fig: 'x', gum: { s: -1, d: 5, t: 1 },
    };
    assert.equal(progress.mergeProgress(records, file), 3);
    assert.deepEqual({ ...records }, {
      apple: fsrsRecord(20005, { n: 4 }), book: fsrsRecord(20001, { n: 3 }),
      cat: fsrsRecord(20001, { n: 3 }), dog: fsrsRecord(20004),
      egg: { s: 2, d: schedule.storedRecord(schedule.readRecord({ b: 2, t: 0 })).d, t: 20000,
             f: 20000, n: 1 },
    });
  });
});
