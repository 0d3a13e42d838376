// drill_storage.js under Node's test runner: the keys of sites and words
// (NFKC, and words a list holds more than once), records that follow a
// word when its key must go further or less far, the records earlier
// scripts left under other keys, and storage as browsers give it: empty,
// holding values of any shape, full, or refused outright.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const assets = path.join(__dirname, '..', '..', 'src', 'pages', 'assets');
const storage = require(path.join(assets, 'drill_storage.js'));
const schedule = require(path.join(assets, 'drill_schedule.js'));

const kSite = 'tangocho file:///k/unit1/';

const quotaExceeded = () => new DOMException('The quota has been exceeded.', 'QuotaExceededError');

// A stand-in for localStorage over `items` (a Map) with room for `room`
// items: a write beyond it throws `refusal`, as a full storage does.
function memoryStore(items = new Map(), { room = Infinity, refusal = quotaExceeded() } = {}) {
  return {
    items,
    get length() { return items.size; },
    key: (i) => [...items.keys()][i] ?? null,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => {
      const fits = items.has(key) ? room > 0 : items.size < room;
      if (!fits) throw refusal;
      items.set(key, String(value));
    },
    removeItem: (key) => items.delete(key),
  };
}

// An entry as page.readEntry gives it, keyed by its first `depth` fields.
const entry = (numberText, word, label = '', answer = '', depth = 1) => ({
  numberText, number: Number(numberText), word, label, answer, wordLang: '',
  keyFields: ['word', 'label', 'answer'].slice(0, depth),
});

// A record of FSRS in storage's short names, last marked on `day`.
const fsrsRecord = (day, more = {}) => ({ s: 3, d: 5, t: day, f: day, n: 1, ...more });

// `records` (by key) as a site read from storage, and the earlier sites'
// values of `earlier` ({ key: records }).
function siteOf(records, earlier = {}) {
  const items = new Map([[kSite, JSON.stringify({ w: records })]]);
  for (const [key, value] of Object.entries(earlier)) items.set(key, JSON.stringify(value));
  const store = memoryStore(items);
  return {
    store,
    site: storage.readSite(() => store, kSite),
    earlier: storage.readEarlierSites(() => store, kSite),
  };
}

describe('keys', () => {
  it('keeps a site by its folder alone, from any page of the site', () => {
    for (const [href, folder] of [
      ['file:///home/k/unit1/index.html', 'file:///home/k/unit1/'],
      ['file:///home/k/unit1/word-001.html#o=1-30&s=a', 'file:///home/k/unit1/'],
      ['http://127.0.0.1:8000/unit1/', 'http://127.0.0.1:8000/unit1/'],
      ['http://127.0.0.1:8000/unit1/word--05.html?x=/y#z/w', 'http://127.0.0.1:8000/unit1/'],
    ]) {
      assert.equal(storage.folderOf(href), folder, href);
    }
    assert.equal(storage.siteKey('file:///k/unit1/word-040.html#o=1'), kSite);
    assert.notEqual(storage.siteKey('file:///k/unit2/index.html'), kSite);
  });

  it('keys a word by its text in NFKC, and by label and answer where the page says', () => {
    for (const [word, label, answer, depth, key] of [
      ['apple', '名詞', 'りんご', 1, 'apple'],
      ['ＡＰＰＬＥ', '名詞', 'りんご', 1, 'APPLE'],
      ['ﾃｽﾄ', '', '', 1, 'テスト'],
      ['ｶﾞｽ', '', '', 1, 'ガス'],
      ['a\u3000b', '', '', 1, 'a b'],
      ['caf\u0065\u0301', '', '', 1, 'caf\u00e9'],
      ['bank', '名詞', '土手', 2, 'bank\u0000名詞'],
      ['bank', 'ﾒｲｼ', '土手', 2, 'bank\u0000メイシ'],
      ['bank', '名詞', '土手', 3, 'bank\u0000名詞\u0000土手'],
      ['bank', '', '', 3, 'bank\u0000\u0000'],
    ]) {
      assert.equal(storage.wordKey(entry('001', word, label, answer, depth)), key, `${word} ${depth}`);
    }
    // The number is no part of it: a word keeps its key wherever it stands.
    assert.equal(storage.wordKey(entry('001', 'apple')), storage.wordKey(entry('250', 'apple')));
  });
});

describe('a word whose key goes further or less far', () => {
  // Each case: the site's records, the entry as the re-made site keys it,
  // the record it takes (by its day) and the keys left.
  const day = 20000;
  for (const [name, records, reading, takes, left] of [
    ['its own key', { apple: fsrsRecord(day, { l: 'n' }) },
     entry('1', 'apple', 'n'), day, ['apple']],
    ['a word that came to stand twice, by its label',
     { bank: fsrsRecord(day, { l: '名詞' }) },
     entry('1', 'bank', '名詞', '', 2), day, ['bank\u0000名詞']],
    ['not the other label of a word that came to stand twice',
     { bank: fsrsRecord(day, { l: '名詞' }) },
     entry('2', 'bank', '動詞', '', 2), null, ['bank']],
    ['a word that stands once again, from its word and label',
     { 'bank\u0000名詞': fsrsRecord(day), 'bank\u0000動詞': fsrsRecord(day + 1) },
     entry('1', 'bank', '名詞'), day, ['bank', 'bank\u0000動詞']],
    ['a word and label that stand twice: each answer takes the record, which stays',
     { 'bank\u0000名詞': fsrsRecord(day) },
     entry('1', 'bank', '名詞', '土手', 3), day, ['bank\u0000名詞', 'bank\u0000名詞\u0000土手']],
    ['the latest of the records that fit, its own older',
     { 'bank\u0000名詞': fsrsRecord(day + 5), bank: fsrsRecord(day, { l: '名詞' }) },
     entry('1', 'bank', '名詞'), day + 5, ['bank']],
    ['its own where it is the latest',
     { 'bank\u0000名詞': fsrsRecord(day), bank: fsrsRecord(day + 5, { l: '名詞' }) },
     entry('1', 'bank', '名詞'), day + 5, ['bank']],
    ['not a record of another answer', { 'bank\u0000名詞\u0000銀行': fsrsRecord(day) },
     entry('1', 'bank', '名詞', '土手', 3), null, ['bank\u0000名詞\u0000銀行']],
    ['not a record of another word', { banks: fsrsRecord(day), 'ban\u0000k': fsrsRecord(day) },
     entry('1', 'bank', 'k', '', 2), null, ['banks', 'ban\u0000k']],
  ]) {
    it(`takes ${name}`, () => {
      const { site, earlier } = siteOf(records);
      const record = storage.takeRecord(site, earlier, reading);
      assert.equal(record?.day ?? null, takes);
      assert.deepEqual(Object.keys(site.records).sort(), left.slice().sort());
    });
  }

  it('keeps the label of a word keyed alone, for the day it must go further', () => {
    const { site } = siteOf({});
    storage.putRecord(site, entry('1', 'bank', 'ﾒｲｼ'), schedule.mark(null, true, 20000));
    storage.putRecord(site, entry('2', 'bank', '動詞', '', 2), schedule.mark(null, true, 20000));
    assert.equal(site.records.bank.l, 'メイシ');
    assert.equal(site.records['bank\u0000動詞'].l, undefined);
  });
});

describe('records earlier scripts kept', () => {
  it('come over to the word key, Leitner boxes and all, from the site of any title', () => {
    const folder = 'file:///k/unit1/';
    const { store, site, earlier } = siteOf({}, {
      [`tangocho ${folder} words`]: {
        '001 apple': { b: 3, t: 19990, d: 'old', p: 0 },
        '002 a b': { b: 1, t: 19995 },  // an earlier word page's key: blanks made one
        '009 gone': { b: 2, t: 19980 },
      },
      [`tangocho ${folder} Unit 1`]: { '003 run': { b: 5, t: 19970 } },
      'tangocho file:///k/unit10/ words': { '001 apple': { b: 5, t: 19999 } },
      [`tangocho ${folder} words set aside`]: '[1,2]',
    });
    const records = [entry('001', 'apple'), entry('002', 'a\u3000b'), entry('003', 'run')]
      .map((each) => storage.takeRecord(site, earlier, each));
    assert.deepEqual(records.map((record) => [record.stability, record.day, record.missed]),
                     [[4, 19990, false], [1, 19995, true], [16, 19970, false]]);
    storage.writeSite(() => store, site);
    storage.writeEarlierSites(() => store, earlier);
    assert.deepEqual(Object.keys(JSON.parse(store.items.get(kSite)).w), ['apple', 'a b', 'run']);
    // What no word of the list took stays; an emptied value goes; another
    // folder's stays as it was.
    assert.deepEqual(JSON.parse(store.items.get(`tangocho ${folder} words`)),
                     { '009 gone': { b: 2, t: 19980 } });
    assert.equal(store.items.has(`tangocho ${folder} Unit 1`), false);
    assert.equal(store.items.get('tangocho file:///k/unit10/ words'),
                 '{"001 apple":{"b":5,"t":19999}}');
  });

  it('give way to a later record under the word key', () => {
    const { site, earlier } = siteOf({ apple: fsrsRecord(20000) },
                                     { [`${kSite} words`]: { '001 apple': { b: 5, t: 19990 } } });
    assert.equal(storage.takeRecord(site, earlier, entry('001', 'apple')).day, 20000);
    assert.deepEqual(earlier[0].records, Object.create(null));
  });
});

describe('reading and writing a site', () => {
  it('reads what it wrote', () => {
    const store = memoryStore();
    const site = storage.readSite(() => store, kSite);
    assert.deepEqual({ ...site.records }, {});
    assert.equal(site.unreadable, null);
    site.records.apple = fsrsRecord(20000);
    site.perDay = 30;
    assert.equal(storage.writeSite(() => store, site), true);
    const again = storage.readSite(() => store, kSite);
    assert.deepEqual({ ...again.records }, { apple: fsrsRecord(20000) });
    assert.equal(again.perDay, 30);
  });

  it('reads any other value as no marks, and sets it aside when it writes', () => {
    for (const text of ['5', '"str"', '[1,2]', 'null', 'true', '{', '', 'undefined']) {
      const store = memoryStore(new Map([[kSite, text]]));
      const site = storage.readSite(() => store, kSite);
      assert.deepEqual([{ ...site.records }, site.unreadable], [{}, text], text);
      // Only read: the value stays as it was.
      assert.equal(store.items.get(kSite), text);
      site.records.apple = fsrsRecord(20000);
      assert.equal(storage.writeSite(() => store, site), true, text);
      assert.equal(store.items.get(storage.setAsideKey(kSite)), text, text);
      assert.deepEqual({ ...storage.readSite(() => store, kSite).records },
                       { apple: fsrsRecord(20000) }, text);
    }
  });

  it('keeps the records of other words, whatever their shape, and a word "__proto__" as any', () => {
    const text = '{"w":{"apple":5,"book":{"b":2,"t":20000},"__proto__":{"b":1,"t":1}}}';
    const site = storage.readSite(() => memoryStore(new Map([[kSite, text]])), kSite);
    assert.equal(storage.storedAt(site.records, 'apple'), 5);
    assert.equal(storage.storedAt(site.records, 'toString'), undefined);
    assert.equal(storage.takeRecord(site, [], entry('1', '__proto__')).day, 1);
    assert.equal(storage.takeRecord(site, [], entry('2', 'constructor')), null);
    storage.putRecord(site, entry('3', 'cat'), schedule.mark(null, false, 20001));
    const store = memoryStore();
    storage.writeSite(() => store, site);
    const written = JSON.parse(store.items.get(kSite)).w;
    assert.deepEqual(Object.keys(written), ['apple', 'book', '__proto__', 'cat']);
    assert.equal(written.apple, 5);
  });

  it('says when storage refuses a write, and never throws', () => {
    const refused = () => {
      throw new DOMException('The operation is insecure.', 'SecurityError');
    };
    const full = memoryStore(new Map(), { room: 0 });
    const throwing = memoryStore(new Map(), { room: 0, refusal: new Error('storage is off') });
    for (const [name, openStore] of [['refused', refused], ['full', () => full],
                                     ['throwing', () => throwing]]) {
      const site = storage.readSite(openStore, kSite);
      assert.deepEqual([{ ...site.records }, site.unreadable], [{}, null], name);
      assert.deepEqual(storage.readEarlierSites(openStore, kSite), [], name);
      site.records.apple = fsrsRecord(20000);
      assert.equal(storage.writeSite(openStore, site), false, name);
    }
  });

  it('leaves an unreadable value in place where it cannot be set aside', () => {
    // Room for the site's value only: setting it aside fails first.
    const store = memoryStore(new Map([[kSite, '[1,2]']]), { room: 1 });
    const site = storage.readSite(() => store, kSite);
    site.records.apple = fsrsRecord(20000);
    assert.equal(storage.writeSite(() => store, site), false);
    assert.equal(store.items.get(kSite), '[1,2]');
  });
});

describe('a record for each direction', () => {
  it('keeps the answer-to-word record beside the other, under the same key', () => {
    const { store, site, earlier } = siteOf({ apple: fsrsRecord(20000) },
                                            { [`${kSite} Unit 1`]: { '2 bank': { b: 3, t: 19990 } } });
    const apple = entry('1', 'apple');
    const bank = entry('2', 'bank');
    assert.equal(storage.takeRecord(site, earlier, apple, 'aw'), null, 'a new word that way');
    assert.equal(storage.takeRecord(site, earlier, bank, 'aw'), null,
                 'the scripts before kept only word-to-answer records');
    storage.putRecord(site, apple, schedule.mark(null, false, 20001), 'aw');
    assert.equal(storage.writeSite(() => store, site), true);
    const again = storage.readSite(() => store, kSite);
    assert.deepEqual({ ...again.records }, { apple: fsrsRecord(20000) }, 'the other record as it was');
    assert.equal(storage.takeRecord(again, [], apple, 'aw').missed, true);
    assert.equal(storage.takeRecord(again, [], apple).day, 20000);
    assert.equal(storage.takeRecord(again, storage.readEarlierSites(() => store, kSite), bank).day,
                 19990);
  });

  it('follows a word whose key goes further, in either direction', () => {
    const { store, site: first } = siteOf({});
    storage.putRecord(first, entry('1', 'bank', '名詞'), schedule.mark(null, true, 20000), 'aw');
    storage.writeSite(() => store, first);
    const site = storage.readSite(() => store, kSite);
    const further = entry('1', 'bank', '名詞', '', 2);
    assert.equal(storage.takeRecord(site, [], further, 'aw').day, 20000);
    assert.deepEqual(Object.keys(site.aw.records), ['bank\u0000名詞']);
    assert.deepEqual(Object.keys(site.records), []);
  });

  it('keeps a site saved without them, and writes none where there are none', () => {
    const store = memoryStore(new Map([[kSite, JSON.stringify({ w: { apple: fsrsRecord(1) }, k: 5 })]]));
    const site = storage.readSite(() => store, kSite);
    assert.deepEqual({ ...site.aw.records }, {});
    storage.writeSite(() => store, site);
    assert.deepEqual(JSON.parse(store.items.get(kSite)), { w: { apple: fsrsRecord(1) }, k: 5 });
    site.way = { d: 'aw', m: 'type' };
    storage.writeSite(() => store, site);
    assert.deepEqual(storage.readSite(() => store, kSite).way, { d: 'aw', m: 'type' });
  });
});
