// drill_storage.js: a site's marks in the browser's storage, one value per
// site, a JSON object of records by word key. The browser's storage is
// not the script's own: it may be refused (private windows, some file:
// pages), full (one quota for every file: site), or hold whatever another
// page or an older script put there. So a read never throws and takes
// only an object for the site's marks, and a write says whether it held.
//
// The keys: `tangocho <folder> <title>` for a site, since all file: pages
// share one storage; `<number> <word>` for a word, so re-making a site
// keeps the marks of every word whose number and word stayed. Earlier
// word pages took the word with every run of white space (U+3000 and the
// no-break space among it) made one blank, which the index never did;
// their records are carried over to the word's key.
'use strict';

(() => {
  // The folder of a page: what is left of its address without the file.
  const folderOf = (href) => href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '');
  const siteKey = (href, title) => `tangocho ${folderOf(href)} ${title}`;
  const wordKey = (number, word) => `${number} ${word}`;
  const earlierWordKey = (number, word) => wordKey(number, word.replace(/\s+/g, ' ').trim());

  // Where a value that is not a site's marks is kept when marks are
  // written in its place.
  const setAsideKey = (site) => `${site} set aside`;

  const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

  // The site's marks: { records, unreadable }. `records` is an object of
  // stored records by word key, empty where storage holds none or refuses;
  // `unreadable` is the text storage held where it was not such an object
  // (to be set aside, not lost, at the next write), else null.
  // `openStore` gives localStorage, whose very name may throw.
  function readMarks(openStore, site) {
    let text = null;
    try {
      text = openStore().getItem(site);
    } catch {
      return { records: {}, unreadable: null };
    }
    if (text === null) return { records: {}, unreadable: null };
    try {
      const records = JSON.parse(text);
      if (isObject(records)) return { records, unreadable: null };
    } catch {
      // Not JSON: unreadable, as any other shape.
    }
    return { records: {}, unreadable: text };
  }

  // Writes `marks` as readMarks gave them, the unreadable value set aside
  // first. False where storage refused, so the learner can be told.
  function writeMarks(openStore, site, marks) {
    try {
      const store = openStore();
      if (marks.unreadable !== null) {
        store.setItem(setAsideKey(site), marks.unreadable);
        marks.unreadable = null;
      }
      store.setItem(site, JSON.stringify(marks.records));
      return true;
    } catch {
      return false;
    }
  }

  // The stored record of `key`, or undefined: the records' own, never
  // anything an object inherits.
  const storedAt = (records, key) => (Object.hasOwn(records, key) ? records[key] : undefined);

  // Moves each word's record from its earlier key ({ key, earlierKey })
  // to its key, where that holds none yet: one under the key is newer.
  function carryOver(records, words) {
    for (const { key, earlierKey } of words) {
      if (earlierKey === key || !Object.hasOwn(records, earlierKey)) continue;
      if (!Object.hasOwn(records, key)) records[key] = records[earlierKey];
      delete records[earlierKey];
    }
  }

  const storage = {
    folderOf, siteKey, wordKey, earlierWordKey, setAsideKey, readMarks, writeMarks, storedAt,
    carryOver,
  };
  if (typeof module === 'object') module.exports = storage;
  else (globalThis.tangocho ??= {}).storage = storage;
})();
