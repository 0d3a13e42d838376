// drill_storage.js: marks in the browser's storage (drill_progress.js
// carries them to and from files).
// Storage may be refused, full (one quota for every file: site) or hold
// anything: a read never throws and takes only the right shapes, a write
// says if it held.
//
// A site is kept under `tangocho <folder>` alone, so a new title keeps its
// marks: { w: records by word key, aw: the records of the drill from the
// answer to the word by the same keys, k: new words a day, c: the drill to
// continue, { n: page number, h: fragment }, o: the way the index drills,
// { d: direction, m: mode } }. Each direction keeps its own record of a
// word, as a reversed card does; a site kept without `aw` has none yet. A word's key is its word in
// NFKC, then its label and answer as data-key says, joined by U+0000 (no
// attribute holds it), so marks follow the word. Where the key must go
// further or less far than it did, the record under the word's other key
// that fits is found again. Records the scripts before kept (site:
// `tangocho <folder> <title>`; word: `<number> <word>`, or with its blanks
// made one) come over as each word is read.
'use strict';

(() => {
  const { schedule } = (typeof module === 'object'
    ? { schedule: require('./drill_schedule.js') } : globalThis.tangocho) ?? {};

  // The folder of a page: what is left of its address without the file.
  const folderOf = (href) => href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '');
  const siteKey = (href) => `tangocho ${folderOf(href)}`;

  // Where a value that is no site's is kept when marks replace it.
  const setAsideKey = (site) => `${site} set aside`;

  const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

  // Records from whatever was read, with no prototype: a word
  // "__proto__" is a word like any other.
  const recordsOf = (value) => Object.assign(Object.create(null), isObject(value) ? value : {});

  // The stored record of `key`, or undefined.
  const storedAt = (records, key) => (Object.hasOwn(records, key) ? records[key] : undefined);

  const parsed = (text) => {
    try {
      return JSON.parse(text);
    } catch {
      return undefined;
    }
  };

  // The keys of `records` by their word.
  function keysByWord(records) {
    const keys = new Map();
    for (const key of Object.keys(records)) {
      const word = key.split('\0', 1)[0];
      if (!keys.has(word)) keys.set(word, []);
      keys.get(word).push(key);
    }
    return keys;
  }

  // The site of `key`: { key, records, byWord, aw: { records, byWord },
  // perDay, resume, way, unreadable (the text held where it was no
  // site's, set aside at the next write, else null) }. `openStore` gives localStorage, whose name may throw.
  function readSite(openStore, key) {
    let text = null;
    try {
      text = openStore().getItem(key);
    } catch {
      // Refused: no marks.
    }
    const value = text === null ? {} : parsed(text);
    const readable = isObject(value);
    const { w, aw, k, c, o } = readable ? value : {};
    const records = recordsOf(w);
    const reversed = recordsOf(aw);
    return { key, records, byWord: keysByWord(records),
             aw: { records: reversed, byWord: keysByWord(reversed) }, perDay: k, resume: c,
             way: isObject(o) ? o : {}, unreadable: readable ? null : text };
  }

  const unlessEmpty = (value) => (Object.keys(value).length ? value : undefined);

  // Writes `site`; false where storage refused, so the learner is told.
  function writeSite(openStore, site) {
    try {
      const store = openStore();
      if (site.unreadable !== null) {
        store.setItem(setAsideKey(site.key), site.unreadable);
        site.unreadable = null;
      }
      store.setItem(site.key, JSON.stringify({ w: site.records, aw: unlessEmpty(site.aw.records),
                                               k: site.perDay, c: site.resume, o: unlessEmpty(site.way) }));
      return true;
    } catch {
      return false;
    }
  }

  // The values the scripts before kept for the site of `key`, whatever
  // its title: [{ key, records, changed }].
  function readEarlierSites(openStore, key) {
    const earlier = [];
    try {
      const store = openStore();
      for (let i = 0; i < store.length; i++) {
        const name = store.key(i);
        const value = name?.startsWith(`${key} `) ? parsed(store.getItem(name)) : undefined;
        if (isObject(value)) earlier.push({ key: name, records: recordsOf(value), changed: false });
      }
    } catch {
      // Refused: nothing to carry over.
    }
    return earlier;
  }

  // Writes back the earlier values records left; an empty one goes.
  function writeEarlierSites(openStore, earlier) {
    try {
      for (const site of earlier.filter((each) => each.changed)) {
        if (Object.keys(site.records).length) openStore().setItem(site.key, JSON.stringify(site.records));
        else openStore().removeItem(site.key);
        site.changed = false;
      }
    } catch {
      // Kept as it was, to be carried over another time.
    }
  }

  const normal = (text) => text.normalize('NFKC');

  // The key of `entry` (page.readEntry's).
  const wordKey = (entry) => entry.keyFields.map((field) => normal(entry[field])).join('\0');

  // The keys the scripts before kept the entry's record under.
  const earlierWordKeys = ({ numberText, word }) =>
    [`${numberText} ${word}`, `${numberText} ${word.replace(/\s+/g, ' ').trim()}`];

  // Whether the record under `key`, another key of the entry's word, is
  // the entry's, whose key has `depth` fields: by its label (in the
  // record of a word alone); one of an answer is no other answer's.
  function fits(key, record, entry, depth) {
    const [, label, answer] = key.split('\0');
    if (label === undefined) return (record.label ?? '') === normal(entry.label);
    return label === normal(entry.label) && (answer === undefined || depth < 3);
  }

  // Whether one record was marked after another.
  const later = (one, other) => one.day - other.day || one.marks - other.marks;

  // The records of `direction` in `site`: the site's own for 'wa'.
  const recordsIn = (site, direction) => (direction === 'aw' ? site.aw : site);

  // The entry's record in `direction` ('wa' unless given), or null: the
  // latest of those that fit it in `site` and `earlier` (the scripts
  // before kept only 'wa'), put under its key; one that fits no other
  // entry goes from its other key.
  function takeRecord(whole, earlierSites, entry, direction) {
    const site = recordsIn(whole, direction);
    const earlier = site === whole ? earlierSites : [];
    const key = wordKey(entry);
    const depth = entry.keyFields.length;
    const word = normal(entry.word);
    let best = schedule.readRecord(storedAt(site.records, key));
    let moved = false;
    const consider = (record) => {
      if (!record || (best && later(record, best) <= 0)) return;
      best = record;
      moved = true;
    };
    for (const other of site.byWord.get(word) ?? []) {
      const record = schedule.readRecord(storedAt(site.records, other));
      if (other === key || !record || !fits(other, record, entry, depth)) continue;
      consider(record);
      // A shorter key may stand for each answer of it: it stays.
      if (depth === 3 && other.split('\0').length < 3) continue;
      delete site.records[other];
      moved = true;
    }
    for (const value of earlier) {
      for (const earlierKey of earlierWordKeys(entry)) {
        if (!Object.hasOwn(value.records, earlierKey)) continue;
        consider(schedule.readRecord(value.records[earlierKey]));
        delete value.records[earlierKey];
        value.changed = moved = true;
      }
    }
    if (moved && best) putRecord(site, entry, best);
    whole.changed ||= moved;
    return best;
  }

  // Keeps `record` under the entry's key in `direction`; under a word
  // alone, with its label, for the day the key must go further.
  function putRecord(whole, entry, record, direction) {
    const site = recordsIn(whole, direction);
    const label = entry.keyFields.length === 1 ? normal(entry.label) : '';
    site.records[wordKey(entry)] = schedule.storedRecord({ ...record, label });
  }

  const storage = {
    folderOf, siteKey, setAsideKey, readSite, writeSite, readEarlierSites, writeEarlierSites,
    storedAt, wordKey, recordsIn, takeRecord, putRecord, isObject, recordsOf, parsed, unlessEmpty, later,
  };
  if (typeof module === 'object') module.exports = storage;
  else (globalThis.tangocho ??= {}).storage = storage;
})();
