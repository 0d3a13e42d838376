// drill_progress.js: the marks as a file, to carry to another browser,
// and Reset. The index loads it on the first press of Save, Load or
// Reset progress: a drill needs none of it, so no page names it. Loading
// a file takes each record newer than the site's, in each direction.
'use strict';

(() => {
  const { texts, schedule, storage, page } = (typeof module === 'object'
    ? { schedule: require('./drill_schedule.js'), storage: require('./drill_storage.js') }
    : globalThis.tangocho) ?? {};
  const { isObject, recordsOf, parsed, unlessEmpty, later } = storage ?? {};

  // A progress file: the title, the day saved (YYYY-MM-DD), the records,
  // and those from the answer to the word, `aw`, where there are any.
  const progressText = (title, saved, records, reversed = {}) =>
    JSON.stringify({ tangocho: 'progress', title, saved, words: records, aw: unlessEmpty(reversed) });

  // The progress file of `text` for the site of `title`: { words, aw,
  // otherTitle (the file's, to ask about, else null) }, or null for none.
  // A file saved before `aw` was kept holds records of words to answers.
  function readProgress(text, title) {
    const value = parsed(text);
    if (!isObject(value) || value.tangocho !== 'progress' || !isObject(value.words)) return null;
    const saved = typeof value.title === 'string' ? value.title : '';
    return { words: recordsOf(value.words), aw: recordsOf(value.aw),
             otherTitle: saved === title ? null : saved };
  }

  // Takes each record of `words` newer than `records` holds; says how
  // many. Each direction is merged apart.
  function mergeProgress(records, words) {
    let taken = 0;
    for (const [key, stored] of Object.entries(words)) {
      const record = schedule.readRecord(stored);
      const kept = schedule.readRecord(storage.storedAt(records, key));
      if (!record || (kept && later(record, kept) <= 0)) continue;
      records[key] = schedule.storedRecord({ ...record, drill: undefined, before: null });
      taken++;
    }
    return taken;
  }

  // The local date as YYYY-MM-DD.
  const dateText = (date) => [date.getFullYear(), date.getMonth() + 1, date.getDate()]
    .map((part) => String(part).padStart(2, '0')).join('-');

  // Save, Load and Reset on `index` (drill_index.js's), which `rerender`
  // shows again once the marks changed. Save downloads the site's marks.
  function saveProgress(index) {
    const title = document.body.dataset.title ?? '';
    const date = dateText(new Date());
    const { records, aw } = storage.readSite(page.openStore, index.siteKey);
    const blob = new Blob([progressText(title, date, records, aw.records)],
                          { type: 'application/json' });
    const link = page.element('a', {
      href: URL.createObjectURL(blob),
      // Browsers make a name fit the file system.
      download: `${page.fill(texts.progressFile, { title, date })}.json`,
    });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60e3);
  }

  // Takes the marks of `file`, asking first where it was saved from
  // another title.
  async function loadProgress(index, file, rerender) {
    let found = null;
    try {
      found = readProgress(await file.text(), document.body.dataset.title ?? '');
    } catch {
      // Unreadable: no progress file.
    }
    if (!found) {
      index.message.textContent = texts.notProgress;
      return;
    }
    const { otherTitle } = found;
    if (otherTitle !== null && !confirm(page.fill(texts.otherTitle, { title: otherTitle }))) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    const taken = mergeProgress(site.records, found.words) +
      mergeProgress(site.aw.records, found.aw);
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    rerender();
    index.message.textContent = page.fill(texts.progressLoaded, { count: taken });
  }

  // Forgets every mark of the site, the earlier scripts' too, once asked.
  function resetProgress(index, rerender) {
    if (!confirm(texts.confirmReset)) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    site.records = {};
    site.aw.records = {};
    site.resume = undefined;
    const earlier = storage.readEarlierSites(page.openStore, index.siteKey);
    for (const value of earlier) {
      value.records = {};
      value.changed = true;
    }
    storage.writeEarlierSites(page.openStore, earlier);
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    location.hash = '';  // lest the last drill bring its marks back
    rerender();
  }

  const progress = { progressText, readProgress, mergeProgress, saveProgress, loadProgress, resetProgress };
  if (typeof module === 'object') module.exports = progress;
  else (globalThis.tangocho ??= {}).progress = progress;
})();
