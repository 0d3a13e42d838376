// drill_index.js: the index's part of the drill. Each row shows its
// word's state (new, due, missed, knew it). Today drills the words due,
// the longest overdue first, and then the day's new words in list order,
// as many a day as the learner sets; Continue goes back to a drill left
// part way; Start in order, Shuffle and Review missed (the words last
// missed, shuffled) start the others. A filter narrows the rows by number,
// word or label; Save progress and Load progress carry the marks to
// another browser, and Reset progress forgets them. At a drill's end, or
// where it was stopped, the index says how it went. Keys do the actions.
'use strict';

(() => {
  const { texts, fragment, schedule, storage, page } = (typeof module === 'object'
    ? { page: require('./drill_page.js') } : globalThis.tangocho) ?? {};

  // Full-width letters match plain ones; kana stay apart.
  const fold = (text) => text.normalize('NFKC').toLowerCase();

  // Whether any of `fields` holds `query`, blanks around it left out.
  function matches(query, fields) {
    const folded = fold(query).trim();
    return fields.some((field) => fold(field).includes(folded));
  }

  const kStateTexts = { new: 'stateNew', due: 'stateDue', missed: 'stateMissed', knew: 'stateKnew' };
  const kKeys = {
    '/': 'filter', t: 'today', s: 'shuffle', r: 'review', c: 'resume', '?': 'keys',
    Escape: 'escape',
  };
  const kPerDay = 20;      // new words a day, until the learner says
  const kMostPerDay = 999;

  // The rows the program wrote, each with its entry and a place for its
  // state at the end of its link.
  function readRows(list) {
    const rows = [];
    for (const item of list.querySelectorAll('li')) {
      const entry = page.readEntry(item);
      if (!entry) continue;
      const link = item.querySelector('a') ?? item;
      rows.push({ ...entry, item, record: null, state: link.appendChild(page.element('span')) });
    }
    return rows;
  }

  // The rows the filter shows, which Today drills.
  const shownRows = (index) => index.rows.filter((row) => !row.item.hidden);

  // The place of each number in a drill's order (its first, should a
  // link written by hand repeat one).
  function placesOf(order) {
    const places = new Map();
    order.forEach((number, place) => {
      if (!places.has(number)) places.set(number, place);
    });
    return places;
  }

  // A row's record on `today`: `stored` or, where the drill in the address
  // marked the word and storage did not keep that mark, as the mark made
  // it, so a drill's marks count even where storage refuses.
  function recordOf(row, stored, drill, today) {
    const place = drill?.places.get(row.number);
    const drillMark = place === undefined ? '' : drill.marks[place];
    if (!drillMark || stored?.drill === drill.id) return stored;
    return schedule.mark(stored, drillMark === 'o', today, drill.id);
  }

  function showState(row, state) {
    row.state.textContent = texts[kStateTexts[state]];
    row.state.className = state;
  }

  // "Drill done: 16 knew it, 4 missed, of 20.", or where it was stopped,
  // "Drill stopped: 7 seen, 5 knew it, 2 missed, 13 left."
  function resultText(drill) {
    const count = (mark) => drill.marks.filter((made) => made === mark).length;
    const total = drill.order.length;
    const knew = count('o'), missed = count('x');
    if (!drill.stopped) return page.fill(texts.drillDone, { knew, missed, total });
    const seen = Math.max(drill.stopped, drill.marks.findLastIndex(Boolean) + 1);
    return page.fill(texts.drillStopped, { seen, knew, missed, left: total - seen });
  }

  // The drill to continue that the site keeps ({ n, h }, written by the
  // word page), as { href, place, total, id }, or null.
  function resumeOf(kept) {
    const drill = typeof kept?.h === 'string' ? fragment.readDrill(`#${kept.h}`) : null;
    const place = drill ? drill.order.indexOf(kept.n) : -1;
    if (place < 0) return null;
    return { href: `${fragment.pageName(kept.n)}#${kept.h}`, place: place + 1,
             total: drill.order.length, id: drill.id };
  }

  // Goes to the first page of a new drill of `numbers`.
  function start(numbers, shuffled) {
    if (!numbers.length) return;
    const drill = { list: fragment.encodeList(numbers), id: fragment.newId(), shuffled, marks: [] };
    const first = shuffled ? fragment.shuffle(numbers, fragment.seedOf(drill.id))[0] : numbers[0];
    location.href = `${fragment.pageName(first)}#${fragment.writeDrill(drill)}`;
  }

  // The index's state: its rows and the controls the script adds.
  function makeIndex(nav, list) {
    const index = {
      siteKey: storage.siteKey(location.href),
      rows: readRows(list), missed: [], today: [], day: 0, resume: null,
      status: page.statusLine('done'),
      help: page.element('p', { className: 'keys', hidden: true, tabIndex: -1 }, texts.indexKeys),
    };
    const all = index.rows.map((row) => row.number);
    index.actions = {
      today: page.button('', () => start(index.today, false)),
      resume: page.button('', () => {
        if (index.resume) location.href = index.resume.href;
      }),
      inOrder: page.button(texts.startInOrder, () => start(all, false)),
      shuffle: page.button(texts.shuffle, () => start(all, true)),
      review: page.button('', () => start(index.missed, true)),
    };
    nav.append(...Object.values(index.actions));
    nav.after(index.status);
    list.className = 'st';
    return index;
  }

  function addFilter(index, list) {
    index.filter = page.element('input', { type: 'search', id: 'filter' });
    index.filter.oninput = () => {
      for (const row of index.rows) {
        row.item.hidden = !matches(index.filter.value, [row.numberText, row.word, row.label]);
      }
      showToday(index);
    };
    const find = page.element('p', { className: 'find' },
                              page.element('label', { htmlFor: 'filter' }, texts.filter),
                              index.filter);
    list.before(find, index.help);
    page.addKeysHint(index.filter, index.help, texts);
  }

  // How many new words a day the site keeps, or the default.
  function perDayOf(site) {
    const kept = site.perDay;
    return Number.isInteger(kept) && kept >= 0 && kept <= kMostPerDay ? kept : kPerDay;
  }

  // The controls under the list: new words a day, and the marks as a
  // whole: save, load, reset.
  function addTools(index, list) {
    index.perDay = page.element('input', {
      type: 'number', id: 'perday', min: 0, max: kMostPerDay, inputMode: 'numeric',
    });
    index.perDay.onchange = () => setPerDay(index);
    const chooser = page.element('input', { type: 'file', accept: '.json,application/json', hidden: true });
    chooser.onchange = () => {
      if (chooser.files[0]) loadProgress(index, chooser.files[0]);
      chooser.value = '';
    };
    index.message = page.statusLine('message');
    list.after(page.element('p', { className: 'tools' },
      page.element('label', { htmlFor: 'perday' }, texts.newPerDay), index.perDay,
      page.button(texts.saveProgress, () => saveProgress(index)),
      page.button(texts.loadProgress, () => chooser.click()), chooser,
      page.button(texts.resetProgress, () => resetProgress(index))), index.message);
  }

  function setPerDay(index) {
    const value = Number(index.perDay.value);
    if (!Number.isInteger(value) || value < 0 || value > kMostPerDay) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    site.perDay = value;
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    index.site.perDay = value;
    showToday(index);
  }

  // The local date as YYYY-MM-DD.
  const dateText = (date) => [date.getFullYear(), date.getMonth() + 1, date.getDate()]
    .map((part) => String(part).padStart(2, '0')).join('-');

  // A file's name from `text`: what file systems refuse made '_'.
  const fileName = (text) =>
    `${Array.from(text, (c) => (c < ' ' || '\\/:*?"<>|'.includes(c) ? '_' : c)).join('').trim()}.json`;

  function saveProgress(index) {
    const title = document.body.dataset.title ?? '';
    const date = dateText(new Date());
    const { records } = storage.readSite(page.openStore, index.siteKey);
    const blob = new Blob([storage.progressText(title, date, records)], { type: 'application/json' });
    const link = page.element('a', {
      href: URL.createObjectURL(blob),
      download: fileName(page.fill(texts.progressFile, { title, date })),
    });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60e3);
  }

  async function loadProgress(index, file) {
    let progress = null;
    try {
      progress = storage.readProgress(await file.text(), document.body.dataset.title ?? '');
    } catch {
      // Unreadable: no progress file.
    }
    if (!progress) {
      index.message.textContent = texts.notProgress;
      return;
    }
    const { otherTitle } = progress;
    if (otherTitle !== null && !confirm(page.fill(texts.otherTitle, { title: otherTitle }))) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    const taken = storage.mergeProgress(site.records, progress.words);
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    render(index);
    index.message.textContent = page.fill(texts.progressLoaded, { count: taken });
  }

  function resetProgress(index) {
    if (!confirm(texts.confirmReset)) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    site.records = {};
    site.resume = undefined;
    const earlier = storage.readEarlierSites(page.openStore, index.siteKey);
    for (const value of earlier) {
      value.records = {};
      value.changed = true;
    }
    storage.writeEarlierSites(page.openStore, earlier);
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    location.hash = '';  // lest the last drill bring its marks back
    render(index);
  }

  function showCount(control, text, count) {
    control.textContent = page.fill(text, { count });
    control.disabled = !count;
  }

  // Today's drill of the rows shown: what is due, and the new words the
  // day has left.
  function showToday(index) {
    const newLeft = perDayOf(index.site) - schedule.newOn(index.rows, index.day);
    index.today = schedule.todayOrder(shownRows(index), index.day, newLeft);
    showCount(index.actions.today, texts.today, index.today.length);
  }

  function showResume(index) {
    const { resume } = index;
    const control = index.actions.resume;
    control.hidden = control.disabled = !resume;
    if (resume) control.textContent = page.fill(texts.continueDrill, resume);
  }

  function render(index) {
    index.day = schedule.dayOf(new Date());
    const site = storage.readSite(page.openStore, index.siteKey);
    const earlier = storage.readEarlierSites(page.openStore, index.siteKey);
    const drill = fragment.readDrill(location.hash);
    if (drill) drill.places = placesOf(drill.order);
    for (const row of index.rows) {
      row.record = recordOf(row, storage.takeRecord(site, earlier, row), drill, index.day);
      showState(row, schedule.stateOf(row.record, index.day));
    }
    index.resume = resumeOf(site.resume);
    // A drill ended or stopped is no drill to continue.
    if ((drill?.ended || drill?.stopped) && index.resume?.id === drill.id) {
      index.resume = site.resume = undefined;
      site.changed = true;
    }
    if (site.changed) {
      storage.writeSite(page.openStore, site);
      storage.writeEarlierSites(page.openStore, earlier);
    }
    index.site = site;
    index.perDay.value = perDayOf(site);
    index.missed = index.rows.filter((row) => row.record?.missed).map((row) => row.number);
    showToday(index);
    showResume(index);
    showCount(index.actions.review, texts.reviewMissed, index.missed.length);
    index.status.textContent = drill?.ended || drill?.stopped ? resultText(drill) : '';
    if (fragment.readUnsaved(location.hash) === 'tell') page.sayNotSaved(index.status, texts);
  }

  // What key event `e` does on the index, or '' for nothing; `where` as
  // page.whereTyped says.
  const keyAction = (e, where) => page.keyAction(kKeys, e, where);

  function onKey(index, e) {
    const action = keyAction(e, page.whereTyped(e));
    if (!action || (action === 'escape' && index.help.hidden)) return;
    e.preventDefault();
    if (action === 'filter') index.filter.focus();
    else if (action === 'keys' || action === 'escape') page.toggleHelp(index.help);
    else index.actions[action].click();
  }

  function startIndexPage() {
    const nav = document.querySelector('header nav');
    const list = document.querySelector('main ul');
    if (!nav || !list) return;
    const index = makeIndex(nav, list);
    addFilter(index, list);
    addTools(index, list);
    render(index);
    addEventListener('keydown', (e) => onKey(index, e));
    // Back may show the page as it was left.
    addEventListener('pageshow', (e) => {
      if (e.persisted) render(index);
    });
  }

  if (typeof module === 'object') module.exports = { matches, keyAction };
  else if (page?.kind === 'index') startIndexPage();
})();
