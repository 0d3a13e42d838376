// drill_storage.js: a site's marks in the browser's storage and in the
// progress files that carry them to another browser. The browser's
// storage is not the script's own: it may be refused (private windows,
// some file: pages), full (one quota for every file: site), or hold
// whatever another page or an older script put there. So a read never
// throws and takes only what has the right shape, and a write says
// whether it held.
//
// A site is kept under `tangocho <folder>`, its folder's address alone,
// so a new title keeps its marks: a JSON object { w: the records by word
// key, k: new words a day, c: the drill to continue ({ n: its page's
// number, h: its fragment }) }. A word's key is its word in NFKC form,
// then, where the page's data-key says so, its label and its answer,
// joined by U+0000, which no attribute holds. So marks follow the word
// wherever the list moves it. Where a key must go further than it did
// (the word came to stand twice) or less far, the word's record under its
// other key is found again: one that fits the entry, the latest reviewed.
//
// Earlier scripts kept a site under `tangocho <folder> <title>` and a word
// under `<number> <word>` (or the word with every run of blanks made one);
// each such record comes over to its word's key the first time the word
// is read, and the earlier value goes once nothing is left in it.
'use strict';

(() => {
  const { schedule } = (typeof module === 'object'
    ? { schedule: require('./drill_schedule.js') } : globalThis.tangocho) ?? {};

  // The folder of a page: what is left of its address without the file.
  const folderOf = (href) => href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '');
  const siteKey = (href) => `tangocho ${folderOf(href)}`;

  // Where a value that is not a site's marks is kept when marks are
  // written in its place.
  const setAsideKey = (site) => `${site} set aside`;

  const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

  // An object of records from whatever was read: own keys only, and none
  // inherited, so a word "__proto__" is a word like any other.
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

  // The site of `key` as storage holds it: { key, records, byWord
  // (keysByWord's), perDay, resume, unreadable }. `unreadable` is the
  // text storage held where it was not a site's object (to be set aside,
  // not lost, at the next write), else null. `openStore` gives
  // localStorage, whose very name may throw.
  function readSite(openStore, key) {
    let text = null;
    try {
      text = openStore().getItem(key);
    } catch {
      // Refused: no marks.
    }
    const value = text === null ? {} : parsed(text);
    const readable = isObject(value);
    const { w, k, c } = readable ? value : {};
    const records = recordsOf(w);
    return { key, records, byWord: keysByWord(records), perDay: k, resume: c,
             unreadable: readable ? null : text };
  }

  // Writes `site` as readSite gave it, the unreadable value set aside
  // first. False where storage refused, so the learner can be told.
  function writeSite(openStore, site) {
    try {
      const store = openStore();
      if (site.unreadable !== null) {
        store.setItem(setAsideKey(site.key), site.unreadable);
        site.unreadable = null;
      }
      store.setItem(site.key, JSON.stringify({ w: site.records, k: site.perDay, c: site.resume }));
      return true;
    } catch {
      return false;
    }
  }

  // The values earlier scripts kept for the site of `key`, whatever its
  // title: [{ key, records }].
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

  // Writes back the earlier values records were taken from; one left
  // empty goes.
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

  // The keys an earlier script kept the entry's record under.
  const earlierWordKeys = ({ numberText, word }) =>
    [`${numberText} ${word}`, `${numberText} ${word.replace(/\s+/g, ' ').trim()}`];

  // Whether the record under `key`, another key of the entry's word, is
  // the entry's (`depth` is how many fields its own key has): a word's
  // key holds the label in its record, the others hold it in the key;
  // one that holds an answer is no other answer's.
  function fits(key, record, entry, depth) {
    const [, label, answer] = key.split('\0');
    if (label === undefined) return (record.label ?? '') === normal(entry.label);
    return label === normal(entry.label) && (answer === undefined || depth < 3);
  }

  // Whether one record was marked after another.
  const later = (one, other) => one.day - other.day || one.marks - other.marks;

  // Makes the entry's record the latest of those that fit it in `site`
  // (readSite's) and in `earlier`
  // (readEarlierSites'), kept under its key; a record that fits no other
  // entry goes from under its other key. Returns the record, or null.
  function takeRecord(site, earlier, entry) {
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
      // A word and label, or a word alone, may stand for every entry of
      // them that now differ by answer.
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
    site.changed ||= moved;
    return best;
  }

  // Keeps `record` under the entry's key; under a word alone, with the
  // entry's label.
  function putRecord(site, entry, record) {
    const key = wordKey(entry);
    const label = entry.keyFields.length === 1 ? normal(entry.label) : '';
    site.records[key] = schedule.storedRecord({ ...record, label });
    const word = normal(entry.word);
    if (!site.byWord.has(word)) site.byWord.set(word, []);
    if (!site.byWord.get(word).includes(key)) site.byWord.get(word).push(key);
  }

  // A progress file: the site's title, the day it was saved (YYYY-MM-DD)
  // and its records by word key.
  const progressText = (title, saved, records) =>
    JSON.stringify({ tangocho: 'progress', title, saved, words: records });

  // The progress file of `text` to load into the site of `title`:
  // { words, otherTitle (the file's title where it is not `title`, to ask
  // about first, else null) }, or null for a file that is none.
  function readProgress(text, title) {
    const value = parsed(text);
    if (!isObject(value) || value.tangocho !== 'progress' || !isObject(value.words)) return null;
    const saved = typeof value.title === 'string' ? value.title : '';
    return { words: recordsOf(value.words), otherTitle: saved === title ? null : saved };
  }

  // Takes each record of `words` whose word `records` holds none of, or
  // one reviewed before it; returns how many it took.
  function mergeProgress(records, words) {
    let taken = 0;
    for (const [key, stored] of Object.entries(words)) {
      const record = schedule.readRecord(stored);
      const kept = schedule.readRecord(storedAt(records, key));
      if (!record || (kept && later(record, kept) <= 0)) continue;
      records[key] = schedule.storedRecord({ ...record, drill: undefined, before: null });
      taken++;
    }
    return taken;
  }

  const storage = {
    folderOf, siteKey, setAsideKey, readSite, writeSite, readEarlierSites, writeEarlierSites,
    storedAt, wordKey, takeRecord, putRecord, progressText, readProgress, mergeProgress,
  };
  if (typeof module === 'object') module.exports = storage;
  else (globalThis.tangocho ??= {}).storage = storage;
})();
