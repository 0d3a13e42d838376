// drill_index.js: the index's part of the drill: each row's state; Today
// (the words due, then new ones), Continue and the other drills; a
// filter; new words a day; Save, Load and Reset progress; how the last
// drill went; keys for it all.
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
  const kPerDay = 20;  // new words a day, until set
  const kMostPerDay = 999;

  // The rows, each with its entry and a place for its state.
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

  // The rows the filter shows, as Today drills.
  const shownRows = (index) => index.rows.filter((row) => !row.item.hidden);

  // The place of each number in a drill's order (its first).
  function placesOf(order) {
    const places = new Map();
    order.forEach((number, place) => {
      if (!places.has(number)) places.set(number, place);
    });
    return places;
  }

  // A row's record: `stored`, or as the drill in the address marked it
  // where storage did not keep the mark (it may refuse).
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

  // How the drill went, done or stopped.
  function resultText(drill) {
    const count = (mark) => drill.marks.filter((made) => made === mark).length;
    const total = drill.order.length;
    const knew = count('o'), missed = count('x');
    if (!drill.stopped) return page.fill(texts.drillDone, { knew, missed, total });
    const seen = Math.max(drill.stopped, drill.marks.findLastIndex(Boolean) + 1);
    return page.fill(texts.drillStopped, { seen, knew, missed, left: total - seen });
  }

  // The drill to continue the site keeps ({ n, h }) as { href, place,
  // total, id }, or null.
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

  const isPerDay = (count) => Number.isInteger(count) && count >= 0 && count <= kMostPerDay;
  const perDayOf = (site) => (isPerDay(site.perDay) ? site.perDay : kPerDay);

  // Under the list: new words a day; save, load, reset the marks.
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
    if (!isPerDay(value)) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    site.perDay = value;
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    index.site.perDay = value;
    showToday(index);
  }

  // The local date as YYYY-MM-DD.
  const dateText = (date) => [date.getFullYear(), date.getMonth() + 1, date.getDate()]
    .map((part) => String(part).padStart(2, '0')).join('-');

  function saveProgress(index) {
    const title = document.body.dataset.title ?? '';
    const date = dateText(new Date());
    const { records } = storage.readSite(page.openStore, index.siteKey);
    const blob = new Blob([storage.progressText(title, date, records)], { type: 'application/json' });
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

  // Today's drill of the rows shown.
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

  // What key event `e`, typed `where`, does on the index, or ''.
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
    // Share needs an address: only a served index loads share.js, which
    // loads the QR code library when Share is pressed.
    if (/^https?:$/.test(location.protocol)) {
      document.head.append(Object.assign(document.createElement('script'), { src: 'share.js' }));
    }
  }

  if (typeof module === 'object') module.exports = { matches, keyAction };
  else if (page?.kind === 'index') startIndexPage();
})();
