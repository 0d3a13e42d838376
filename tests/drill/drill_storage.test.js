// drill_storage.js under Node's test runner: the keys of sites and words,
// the records earlier word pages left under keys the index never read,
// and storage as browsers give it: empty, holding values of any shape,
// full, or refused outright.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const storage = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets',
                                  'drill_storage.js'));

const kSite = 'tangocho file:///k/unit1/ words';

const quotaExceeded = () => new DOMException('The quota has been exceeded.', 'QuotaExceededError');

// A stand-in for localStorage over `items` (a Map) with room for `room`
// items: a write beyond it throws `refusal`, as a full storage does.
function memoryStore(items = new Map(), { room = Infinity, refusal = quotaExceeded() } = {}) {
  return {
    items,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => {
      const fits = items.has(key) ? room > 0 : items.size < room;
      if (!fits) throw refusal;
      items.set(key, String(value));
    },
  };
}

describe('keys', () => {
  it('keeps a site by its folder and title, from any page of the site', () => {
    for (const [href, folder] of [
      ['file:///home/k/unit1/index.html', 'file:///home/k/unit1/'],
      ['file:///home/k/unit1/word-001.html#o=1-30&s=a', 'file:///home/k/unit1/'],
      ['http://127.0.0.1:8000/unit1/', 'http://127.0.0.1:8000/unit1/'],
      ['http://127.0.0.1:8000/unit1/word--05.html?x=/y#z/w', 'http://127.0.0.1:8000/unit1/'],
    ]) {
      assert.equal(storage.folderOf(href), folder, href);
    }
    assert.equal(storage.siteKey('file:///k/unit1/word-040.html#o=1', 'words'), kSite);
    assert.notEqual(storage.siteKey('file:///k/unit2/index.html', 'words'), kSite);
    assert.notEqual(storage.siteKey('file:///k/unit1/index.html', 'words 2'), kSite);
  });

  it('finds the key an earlier word page used for words of other blanks', () => {
    for (const [word, earlier] of [
      ['apple', '001 apple'],
      ['go out', '001 go out'],
      ['a\u3000b', '001 a b'],
      ['a\u00a0b', '001 a b'],
      ['a \u3000\u00a0\u2003 b', '001 a b'],
      ['\u3000\u3000apple\u00a0', '001 apple'],
    ]) {
      assert.equal(storage.wordKey('001', word), `001 ${word}`);
      assert.equal(storage.earlierWordKey('001', word), earlier, JSON.stringify(word));
    }
  });

  it('carries a record over from the earlier key, unless the key has a newer one', () => {
    const words = [
      { key: '001 a\u3000b', earlierKey: '001 a b' },
      { key: '002 c\u00a0d', earlierKey: '002 c d' },
      { key: '003 e', earlierKey: '003 e' },
    ];
    const records = {
      '001 a b': { b: 2, t: 1 },
      '002 c d': { b: 1, t: 1 },
      '002 c\u00a0d': { b: 3, t: 9 },
      '003 e': { b: 4, t: 2 },
      '004 f': { b: 5, t: 3 },
    };
    storage.carryOver(records, words);
    assert.deepEqual(records, {
      '001 a\u3000b': { b: 2, t: 1 },
      '002 c\u00a0d': { b: 3, t: 9 },
      '003 e': { b: 4, t: 2 },
      '004 f': { b: 5, t: 3 },
    });
  });
});

describe('reading and writing marks', () => {
  it('reads what it wrote', () => {
    const store = memoryStore();
    const marks = storage.readMarks(() => store, kSite);
    assert.deepEqual(marks, { records: {}, unreadable: null });
    marks.records['001 apple'] = { b: 2, t: 20000 };
    assert.equal(storage.writeMarks(() => store, kSite, marks), true);
    assert.deepEqual(storage.readMarks(() => store, kSite).records, { '001 apple': { b: 2, t: 20000 } });
  });

  it('reads any other value as no marks, and sets it aside when it writes', () => {
    for (const text of ['5', '"str"', '[1,2]', 'null', 'true', '{', '', 'undefined']) {
      const store = memoryStore(new Map([[kSite, text]]));
      const marks = storage.readMarks(() => store, kSite);
      assert.deepEqual(marks, { records: {}, unreadable: text }, text);
      // Only read: the value stays as it was.
      assert.equal(store.items.get(kSite), text);
      marks.records['001 apple'] = { b: 2, t: 20000 };
      assert.equal(storage.writeMarks(() => store, kSite, marks), true, text);
      assert.equal(store.items.get(storage.setAsideKey(kSite)), text, text);
      assert.deepEqual(storage.readMarks(() => store, kSite).records,
                       { '001 apple': { b: 2, t: 20000 } }, text);
    }
  });

  it('keeps the records of other words, whatever their shape, and reads only its own keys', () => {
    const text = '{"001 apple":5,"002 book":{"b":2,"t":20000},"__proto__":{"b":1,"t":1}}';
    const marks = storage.readMarks(() => memoryStore(new Map([[kSite, text]])), kSite);
    assert.equal(storage.storedAt(marks.records, '001 apple'), 5);
    assert.deepEqual(storage.storedAt(marks.records, '002 book'), { b: 2, t: 20000 });
    assert.equal(storage.storedAt(marks.records, 'toString'), undefined);
    assert.equal(storage.storedAt(marks.records, 'constructor'), undefined);
    marks.records['003 cat'] = { b: 1, t: 20001 };
    const store = memoryStore();
    storage.writeMarks(() => store, kSite, marks);
    assert.deepEqual(JSON.parse(store.items.get(kSite)), { ...JSON.parse(text), '003 cat': { b: 1, t: 20001 } });
  });

  it('says when storage refuses a write, and never throws', () => {
    const marks = () => ({ records: { '001 apple': { b: 2, t: 20000 } }, unreadable: null });
    const refused = () => {
      throw new DOMException('The operation is insecure.', 'SecurityError');
    };
    const full = memoryStore(new Map(), { room: 0 });
    const throwing = memoryStore(new Map(), { room: 0, refusal: new Error('storage is off') });
    for (const [name, openStore] of [['refused', refused], ['full', () => full],
                                     ['throwing', () => throwing]]) {
      assert.deepEqual(storage.readMarks(openStore, kSite), { records: {}, unreadable: null }, name);
      assert.equal(storage.writeMarks(openStore, kSite, marks()), false, name);
    }
  });

  it('leaves an unreadable value in place where it cannot be set aside', () => {
    // Room for the site's value only: setting it aside fails first.
    const store = memoryStore(new Map([[kSite, '[1,2]']]), { room: 1 });
    const marks = storage.readMarks(() => store, kSite);
    marks.records['001 apple'] = { b: 2, t: 20000 };
    assert.equal(storage.writeMarks(() => store, kSite, marks), false);
    assert.equal(store.items.get(kSite), '[1,2]');
  });
});
